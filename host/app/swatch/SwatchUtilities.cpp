/*
 * Carries out the swatch, colour-group and document services of the utils boss, and registers the
 * classes they rest on. The changing methods share one shape: they hand RunSwatchEdit a command
 * name and a body, and the body looks up the host object, changes it and returns kSuccess or
 * kFailure. Swatches and groups are reached through lists on the document workspace, which hold
 * plain UIDs of that document's database. The bodies call setters that the public interfaces lack,
 * so they static_cast to the host classes. Those casts hold only through the
 * interface-to-implementation pairs in DefineSwatchClasses, which has to run first.
 */
#include "host/app/swatch/SwatchUtilities.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/app/core/HostClasses.h"
#include "host/app/swatch/SwatchEditCmd.h"
#include "host/app/swatch/SwatchHostIDs.h"
#include "host/app/swatch/SwatchObjects.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/ImplementationFunctions.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/PersistUtils.h"

namespace {

// T must be the interface that iid names, since the cast is unchecked. The InterfacePtr adopts the
// reference QueryDocWorkspace has already added and releases it when it goes out of scope.
template <class T>
InterfacePtr<T> DocWorkspace(IDataBase* db, const NxIID& iid) {
  return InterfacePtr<T>(static_cast<T*>(swatch::QueryDocWorkspace(db, iid)));
}

// RGB to CMYK, the inverse of red = 1 - ((1 - k) c + k).
TqVector<NxReal, 4> ToCMYK(const TqVector<NxReal, 4>& rgb) {
  // The largest channel sets black, so at least one ink comes out as 0. For example, (0.5, 0.25,
  // 0) gives k = 0.5, then c = 0 / 0.5 = 0, m = 0.25 / 0.5 = 0.5 and y = 0.5 / 0.5 = 1.
  const NxReal k = 1.0 - std::max({rgb[0], rgb[1], rgb[2]});
  // Pure black would divide by 1 - k = 0 below, so it is answered as black ink alone.
  if (k >= 1.0) return {0.0, 0.0, 0.0, 1.0};
  return {(1.0 - rgb[0] - k) / (1.0 - k), (1.0 - rgb[1] - k) / (1.0 - k), (1.0 - rgb[2] - k) / (1.0 - k), k};
}

// Compares the name with each listed swatch in turn. A swatch that is in no list does not count as
// taking a name, and a database without a swatch list has no names taken.
bool SwatchNamed(IDataBase* db, const NxString& name) {
  InterfacePtr<ISwatchList> list = DocWorkspace<ISwatchList>(db, kSwatchListInterfaceID);
  if (!list) return false;
  for (int32 i = 0; i < list->GetSwatchCount(); ++i) {
    InterfacePtr<ISwatchColor> color(static_cast<ISwatchColor*>(db->Instantiate(list->GetNthSwatch(i).GetUID(),
                                                                                 kSwatchColorInterfaceID)));
    if (color && color->GetName() == name) return true;
  }
  return false;
}

}  // namespace

// The last argument is ignored: the swatch is built from the three components alone. The name is
// used as given, so a caller that wants it unique passes it through MakeUniqueSwatchName first.
// The result is kInvalidUID when the workspace, its database or its list is missing, or when no
// swatch could be made.
UID SwatchUtils::CreateRGBSwatch(IWorkspace* workspace, const NxString& name, NxReal red, NxReal green, NxReal blue,
                                 UID) {
  IDataBase* db = workspace ? ::GetDataBase(workspace) : nullptr;
  InterfacePtr<ISwatchList> list(workspace, kSwatchListInterfaceID);
  if (!db || !list) return kInvalidUID;
  UID made = kInvalidUID;
  // The body writes to the local made by reference, and that variable, not the returned code,
  // carries the outcome to the caller.
  RunSwatchEdit("New Color Swatch", [&] {
    made = swatch::NewSwatch(db, kSwatchSpaceRGB, {red, green, blue}, name);
    if (made == kInvalidUID) return kFailure;
    // NewSwatch leaves the object in no list, so without this step neither SwatchNamed nor
    // IsSwatchReused would find it.
    static_cast<SwatchList*>(list.get())->Append(made);
    return kSuccess;
  });
  return made;
}

// Answers kTrue when the swatch is absent from the document's list, and also when there is no list
// to look in.
bool16 SwatchUtils::IsSwatchReused(IDataBase* db, UID swatch) const {
  InterfacePtr<ISwatchList> list = DocWorkspace<ISwatchList>(db, kSwatchListInterfaceID);
  return list && list->IndexOf(swatch) >= 0 ? kFalse : kTrue;
}

ErrorCode SwatchColorSpaceUtils::ConvertSwatches(const UIDList& swatches, int32 space) {
  // A failure set by the host is returned before any command is run, so the swatches stay as they
  // are.
  if (fFailure != kSuccess) return fFailure;
  // With the target limited to these two spaces, the choice of conversion below needs no third
  // branch.
  if (space != kSwatchSpaceRGB && space != kSwatchSpaceCMYK) return kFailure;
  return RunSwatchEdit("Convert Swatch Color", [&] {
    for (int32 i = 0; i < swatches.Length(); ++i) {
      InterfacePtr<ISwatchColor> holder;
      SwatchColor* color = swatch::Object<SwatchColor>(swatches.GetDataBase(), swatches.At(i),
                                                       kSwatchColorInterfaceID, holder);
      if (!color) return kFailure;
      const int32 from = color->GetColorSpace();
      // A swatch already in the target space keeps its exact components, and one without a colour
      // has nothing to convert. Neither stops the loop, unlike a UID that yields no swatch.
      if (from == space || from == kSwatchSpaceNone) continue;
      const TqVector<NxReal, 4> values = color->GetComponents();
      color->SetColor(space, space == kSwatchSpaceCMYK ? ToCMYK(values) : swatch::CMYKToRGB(values));
    }
    return kSuccess;
  });
}

// Walks from session to application to document list, and a null at one link makes the rest null.
// The intermediate references are released on return; the document's is passed on to the caller.
IDocument* DocumentUtils::QueryFrontDocument() const {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
  InterfacePtr<IDocumentList> documents(application ? application->QueryDocumentList() : nullptr);
  return documents ? documents->QueryFrontDocument() : nullptr;
}

// Values are rounded but not scaled, so they must come in the units to be shown: (255, 127.6, 0)
// in RGB gives "R=255 G=128 B=0". A space other than CMYK is lettered as RGB.
NxString ColorNameUtils::MakeColorName(const TqVector<NxReal, 4>& values, int32 space) const {
  const char* const rgbLetters[] = {"R", "G", "B"};
  const char* const cmykLetters[] = {"C", "M", "Y", "K"};
  const bool cmyk = space == kSwatchSpaceCMYK;
  // Bounds the loop by both the values present and the letters available, so a fourth value in RGB
  // is ignored.
  const std::size_t count = std::min<std::size_t>(values.size(), cmyk ? 4 : 3);
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    char part[32];
    // Rounding first sends halves away from zero: 2.5 prints as 3, where %.0f alone would usually
    // give 2.
    std::snprintf(part, sizeof part, "%s%s=%.0f", i ? " " : "", cmyk ? cmykLetters[i] : rgbLetters[i],
                  std::round(values[i]));
    text += part;
  }
  NxString name(text.c_str());
  name.SetTranslatable(kFalse);
  return name;
}

INxUnknown* WorkspaceUtils::QueryWorkspace(IDataBase* db, const NxIID& iid) const {
  return swatch::QueryDocWorkspace(db, iid);
}

// Appends " copy" until no listed swatch has the name: with "Red" and "Red copy" both taken, "Red"
// becomes "Red copy copy". The name is not reserved, so it stays unique only until another swatch
// takes it.
NxString WorkspaceUtils::MakeUniqueSwatchName(IDataBase* db, const NxString& name) const {
  NxString unique = name;
  const NxString copy(std::u16string(u" copy"));
  while (SwatchNamed(db, unique)) unique.Append(copy);
  unique.SetTranslatable(kFalse);
  return unique;
}

// Sets the name without looking for duplicates; MakeUniqueSwatchName is the place for that.
ErrorCode SwatchNameUtils::SetSwatchName(const UIDRef& swatch, const NxString& name) {
  return RunSwatchEdit("Rename Swatch", [&] {
    InterfacePtr<ISwatchColor> holder;
    SwatchColor* color = swatch::Object<SwatchColor>(swatch.GetDataBase(), swatch.GetUID(), kSwatchColorInterfaceID,
                                                     holder);
    if (!color) return kFailure;
    color->SetName(name);
    return kSuccess;
  });
}

UID ColorGroupUtils::CreateGroup(IDataBase* db, const NxString& name, int32 position) {
  InterfacePtr<IColorGroupList> groups = DocWorkspace<IColorGroupList>(db, kColorGroupListInterfaceID);
  if (!groups) return kInvalidUID;
  UID made = kInvalidUID;
  RunSwatchEdit("New Color Group", [&] {
    const UID uid = db->NewUID(kColorGroupClass);
    InterfacePtr<IColorGroup> holder;
    ColorGroup* group = swatch::Object<ColorGroup>(db, uid, kColorGroupInterfaceID, holder);
    if (!group) return kFailure;
    group->SetName(name);
    static_cast<ColorGroupList*>(groups.get())->Insert(uid, position);
    // Set only once the group is named and in the list, so a body that fails earlier leaves
    // kInvalidUID for the caller.
    made = uid;
    return kSuccess;
  });
  return made;
}

ErrorCode ColorGroupUtils::AddToGroup(const UIDRef& group, const UIDList& swatches, int32 position) {
  return RunSwatchEdit("Add to Color Group", [&] {
    InterfacePtr<IColorGroup> holder;
    ColorGroup* target = swatch::Object<ColorGroup>(group.GetDataBase(), group.GetUID(), kColorGroupInterfaceID,
                                                    holder);
    // A group stores bare UIDs without their database, so a swatch from another document would
    // turn into a reference to some unrelated object of this one.
    if (!target || swatches.GetDataBase() != group.GetDataBase()) return kFailure;
    target->Insert(swatches, position);
    return kSuccess;
  });
}

UIDRef CurrentColorGroupUtils::GetCurrentGroup(IDataBase* db) const {
  InterfacePtr<IColorGroupList> groups = DocWorkspace<IColorGroupList>(db, kColorGroupListInterfaceID);
  return groups ? groups->GetCurrentGroup() : kInvalidUIDRef;
}

void DefineSwatchClasses() {
  // Ties each implementation id to its C++ class; the tables further down then refer to the
  // classes by these ids alone.
  RegisterHost<SwatchColor>(kSwatchColorImpl);
  RegisterHost<SwatchList>(kSwatchListImpl);
  RegisterHost<ColorGroup>(kColorGroupImpl);
  RegisterHost<ColorGroupList>(kColorGroupListImpl);
  RegisterHost<DocColorSpaceHint>(kDocColorSpaceHintImpl);
  RegisterHost<SwatchUtils>(kSwatchUtilsImpl);
  RegisterHost<SwatchColorSpaceUtils>(kSwatchColorSpaceUtilsImpl);
  RegisterHost<DocumentUtils>(kDocumentUtilsImpl);
  RegisterHost<ColorNameUtils>(kColorNameUtilsImpl);
  RegisterHost<WorkspaceUtils>(kWorkspaceUtilsImpl);
  RegisterHost<SwatchNameUtils>(kSwatchNameUtilsImpl);
  RegisterHost<ColorGroupUtils>(kColorGroupUtilsImpl);
  RegisterHost<CurrentColorGroupUtils>(kCurrentColorGroupUtilsImpl);
  RegisterHost<SwatchEditCmd>(kSwatchEditCmdImpl);
  RegisterHost<SwatchEditCmdData>(kSwatchEditCmdDataImpl);

  ClassTable::Define({kSwatchClass, "kSwatchClass", kInvalidClass, {{kSwatchColorInterfaceID, kSwatchColorImpl}}});
  ClassTable::Define({kColorGroupClass, "kColorGroupClass", kInvalidClass,
                      {{kColorGroupInterfaceID, kColorGroupImpl}}});
  ClassTable::Define({kSwatchEditCmdClass, "kSwatchEditCmdClass", kInvalidClass,
                      {{kCommandInterfaceID, kSwatchEditCmdImpl},
                       {kSwatchEditCmdDataInterfaceID, kSwatchEditCmdDataImpl}}});
  // The workspace and utils classes are extended here with AddIn, not defined. Pairing
  // kSwatchListInterfaceID or kColorGroupListInterfaceID with another implementation would break
  // the static_casts in CreateRGBSwatch and CreateGroup.
  for (const InterfaceEntry& entry : {InterfaceEntry{kSwatchListInterfaceID, kSwatchListImpl},
                                      InterfaceEntry{kColorGroupListInterfaceID, kColorGroupListImpl},
                                      InterfaceEntry{kDocColorSpaceHintInterfaceID, kDocColorSpaceHintImpl}})
    ClassTable::AddIn(kDocWorkspaceClass, entry);
  for (const InterfaceEntry& entry :
       {InterfaceEntry{kSwatchUtilsInterfaceID, kSwatchUtilsImpl},
        InterfaceEntry{kSwatchColorSpaceUtilsInterfaceID, kSwatchColorSpaceUtilsImpl},
        InterfaceEntry{kDocumentUtilsInterfaceID, kDocumentUtilsImpl},
        InterfaceEntry{kColorNameUtilsInterfaceID, kColorNameUtilsImpl},
        InterfaceEntry{kWorkspaceUtilsInterfaceID, kWorkspaceUtilsImpl},
        InterfaceEntry{kSwatchNameUtilsInterfaceID, kSwatchNameUtilsImpl},
        InterfaceEntry{kColorGroupUtilsInterfaceID, kColorGroupUtilsImpl},
        InterfaceEntry{kCurrentColorGroupUtilsInterfaceID, kCurrentColorGroupUtilsImpl}})
    ClassTable::AddIn(kUtilsClass, entry);
}
