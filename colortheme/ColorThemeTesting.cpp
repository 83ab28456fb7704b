/*
 * Turns host objects into plain values that tests can compare, and prepares the document those
 * tests run on. The view functions read swatches and groups through interfaces instantiated from a
 * UIDRef and report a missing interface as a marker value or by skipping the entry. StateWatcher
 * attaches a recorder to the session workspace for its own lifetime and answers counts from it.
 * The fixture's SetUp has to succeed before Stored and StoreActive are used, since they work
 * through the cache and state pointers it fills.
 */
#include "colortheme/ColorThemeTesting.h"

#include <cstring>

#include "colortheme/ColorThemeIDs.h"
#include "host/app/swatch/SwatchHostIDs.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/MemoryStream.h"
#include "host/sdk/swatch/IColorGroup.h"
#include "host/sdk/swatch/ISwatchColor.h"
#include "host/sdk/swatch/ISwatchList.h"

namespace {

// The constructor and destructor of StateWatcher both walk this one list, so whatever is attached
// is also detached. A protocol added here still needs its own count method to be readable.
const NxIID kStateProtocols[] = {kColorThemeToolModeProtocol, kColorThemeDataProtocol, kColorThemeResetProtocol};

// A ref without a database gives a null pointer instead of a call through null, so callers test
// the result once for both failures.
template <class T>
InterfacePtr<T> Instantiate(const UIDRef& ref, const NxIID& iid) {
  return InterfacePtr<T>(ref.GetDataBase() ? static_cast<T*>(ref.GetDataBase()->Instantiate(ref.GetUID(), iid))
                                           : nullptr);
}

}  // namespace

InterfacePtr<IColorThemeAppData> QueryState(TestHost& host) {
  return InterfacePtr<IColorThemeAppData>(host.SessionWorkspace(), kColorThemeAppDataInterfaceID);
}

StateWatcher::StateWatcher(TestHost& host)
    : fSubject(host.SessionWorkspace(), kSubjectInterfaceID),
      fObserver(host.CreateObject<IObserver>(kChangeRecorderClass, kObserverInterfaceID)) {
  // Attaching needs both ends; the destructor repeats this same test, so it detaches exactly when
  // something was attached.
  if (fSubject && fObserver)
    for (const NxIID& protocol : kStateProtocols) fSubject->AttachObserver(fObserver.get(), protocol);
}

// The body runs before the members are destroyed, so the recorder is detached while both pointers
// are still held.
StateWatcher::~StateWatcher() {
  if (fSubject && fObserver)
    for (const NxIID& protocol : kStateProtocols) fSubject->DetachObserver(fObserver.get(), protocol);
}

// The downcast holds because the constructor creates fObserver from kChangeRecorderClass; a
// different class there would break all the count methods and Clear.
std::size_t StateWatcher::ModeChanges() const {
  return static_cast<ChangeRecorder*>(fObserver.get())->Count(kColorThemeToolModeProtocol);
}
std::size_t StateWatcher::DataChanges() const {
  return static_cast<ChangeRecorder*>(fObserver.get())->Count(kColorThemeDataProtocol);
}
std::size_t StateWatcher::Resets() const {
  return static_cast<ChangeRecorder*>(fObserver.get())->Count(kColorThemeResetProtocol);
}
void StateWatcher::Clear() { static_cast<ChangeRecorder*>(fObserver.get())->Clear(); }

// Takes the component count from the inner lists without checking it: {{1, 0, 0}, {0, 1, 0}} gives
// two colours of three components, and an empty list gives an empty theme.
TqVector<ColorArray> Theme(const std::vector<std::vector<NxReal>>& colors) {
  TqVector<ColorArray> theme;
  for (const std::vector<NxReal>& c : colors) {
    ColorArray color;
    for (NxReal v : c) color.push_back(v);
    theme.push_back(color);
  }
  return theme;
}

SwatchView ViewSwatch(const UIDRef& swatch) {
  InterfacePtr<ISwatchColor> color = Instantiate<ISwatchColor>(swatch, kSwatchColorInterfaceID);
  if (!color) return {"<none>", -1, {}};
  const TqVector<NxReal, 4> values = color->GetComponents();
  return {color->GetName().GetUTF8String(), color->GetColorSpace(), std::vector<NxReal>(values.begin(), values.end())};
}

std::vector<std::vector<std::string>> ViewGroups(IDocument* document) {
  std::vector<std::vector<std::string>> view;
  InterfacePtr<IColorGroupList> groups =
      Instantiate<IColorGroupList>(document->GetDocWorkSpace(), kColorGroupListInterfaceID);
  for (int32 i = 0; groups && i < groups->GetGroupCount(); ++i) {
    InterfacePtr<IColorGroup> group = Instantiate<IColorGroup>(groups->GetNthGroup(i), kColorGroupInterfaceID);
    if (!group) continue;
    std::vector<std::string> entry{group->GetName().GetUTF8String()};
    const UIDList swatches = group->GetSwatches();
    for (int32 s = 0; s < swatches.Length(); ++s) entry.push_back(ViewSwatch(swatches.GetRef(s)).name);
    view.push_back(entry);
  }
  return view;
}

// Returns -1 for a missing list, which keeps that case apart from a list holding 0 swatches.
int32 SwatchCount(IDocument* document) {
  InterfacePtr<ISwatchList> list = Instantiate<ISwatchList>(document->GetDocWorkSpace(), kSwatchListInterfaceID);
  return list ? list->GetSwatchCount() : -1;
}

// Built at run time by Theme during static initialisation, so initialisers of globals in other
// source files must not depend on it.
const TqVector<ColorArray> kFiveColors =
    Theme({{1, 0, 0}, {0, 0.5, 0}, {0, 0, 1}, {1, 1, 0.25}, {0.75, 0.5, 0.25}});

// Each ASSERT leaves SetUp at the first failure, because the later steps go through the pointers
// obtained earlier.
void ColorThemeDocumentTest::SetUp() {
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  document = host.OpenDocument();
  ASSERT_TRUE(document);
  state = QueryState(host);
  ASSERT_TRUE(state);
  cache = Workspace<IColorThemeSwatchData>(kColorThemeSwatchDataInterfaceID);
  ASSERT_TRUE(cache);
  // Comes last so that records made while opening the document do not count towards the test's
  // own.
  host.ClearRecords();
}

// Has the cache write itself into a memory stream and copies the bytes out in native byte order.
// Division by 4 drops an incomplete tail: 10 bytes would give 2 values.
std::vector<int32> ColorThemeDocumentTest::Stored() const {
  MemoryStream stream;
  cache->ReadWrite(&stream, kColorThemeSwatchDataImpl);
  const std::vector<uint8>& bytes = stream.GetBytes();
  std::vector<int32> values(bytes.size() / 4);
  std::memcpy(values.data(), bytes.data(), values.size() * 4);
  return values;
}

// The colours go in before the switch, so the kind already has its theme when it becomes active.
void ColorThemeDocumentTest::StoreActive(ThemeKind kind, const TqVector<ColorArray>& colors) {
  state->SetThemeColors(kind, colors);
  state->SetActiveThemeKind(kind);
}
