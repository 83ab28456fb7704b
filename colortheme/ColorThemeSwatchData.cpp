/*
 * Keeps, for each theme kind, a list of swatch UIDs indexed by colour, so that asking twice for a
 * theme colour gives the same document swatch. A request first empties the lists if they are out
 * of date, then looks in the slot, and makes a swatch only when the slot holds no usable one and
 * the caller allows it. New swatches start as RGB and are converted to CMYK when the preferences
 * or the document's hint call for it. Changes to the lists made while serving requests or
 * forgetting swatches are announced before they happen. The lists are also written to and read
 * from the document's stream, but lists that were read are dropped at the next request.
 */
#include "colortheme/ColorThemeSwatchData.h"

#include "colortheme/IColorThemeAppData.h"
#include "colortheme/ColorThemeIDs.h"
#include "colortheme/IColorThemeToolPrefs.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/ErrorUtils.h"
#include "host/sdk/IWorkspace.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/swatch/ISwatchUtils.h"
#include "host/sdk/swatch/SwatchIDs.h"
#include "plugin/ImplementationRegistration.h"

namespace {

IDataBase* DataBaseOfWorkspace(INxUnknown* boss) {
  InterfacePtr<IWorkspace> workspace(boss, kWorkspaceInterfaceID);
  return workspace ? ::GetDataBase(workspace.get()) : nullptr;
}

// The cast is unchecked, so iid must be the ID of interface T. The result can be null, and callers
// test it.
template <class T>
InterfacePtr<T> QueryUtilities(const NxIID& iid) {
  return InterfacePtr<T>(static_cast<T*>(UtilsBoss::QueryUtils(iid)));
}

// The colour space a new swatch ends in.
int32 SwatchSpaceFor(INxUnknown* workspaceBoss) {
  InterfacePtr<IColorThemeToolPrefs> prefs(
      static_cast<IColorThemeToolPrefs*>(QuerySessionPreferences(kColorThemeToolPrefsInterfaceID)));
  // Missing preferences count as Auto, so the document's hint then decides.
  const SwatchColorMode mode = prefs ? prefs->GetSwatchColorMode() : kSwatchColorModeAuto;
  switch (mode) {
    case kSwatchColorModeAuto: {
      InterfacePtr<IDocColorSpaceHint> hint(workspaceBoss, kDocColorSpaceHintInterfaceID);
      // A missing hint and a hint of 0 both give CMYK; any other hint, such as 3, gives RGB.
      return hint && hint->GetColorSpaceHint() != 0 ? kSwatchSpaceRGB : kSwatchSpaceCMYK;
    }
    case kSwatchColorModeCMYK:
      return kSwatchSpaceCMYK;
    // Takes the RGB mode and also values outside the enum, such as 7 or -1.
    default:
      return kSwatchSpaceRGB;
  }
}

}  // namespace

ColorThemeSwatchData::ColorThemeSwatchData(INxUnknown* boss)
    : CNxUnknown<IColorThemeSwatchData>(boss), fDataBase(DataBaseOfWorkspace(boss)) {}

// Call this before touching fLists or the slots in it, not after.
void ColorThemeSwatchData::AnnounceChange() { ::PreDirty(fBoss, this, kInvalidImpl, kTrue); }

// The returned reference points into fLists, so it is good only until the vector is cleared or
// another list is added. Adding a list is itself a change and is announced here.
UIDList& ColorThemeSwatchData::ListOf(ThemeKind kind) {
  for (ThemeSwatchList& list : fLists)
    if (list.kind == kind) return list.swatches;
  AnnounceChange();
  fLists.push_back({kind, UIDList(fDataBase)});
  return fLists.back().swatches;
}

UIDRef ColorThemeSwatchData::GetOrCreateSelectedSwatch() {
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  if (!state) return UIDRef(fDataBase, kInvalidUID);
  return GetOrCreateSwatch(state->GetActiveThemeKind(), static_cast<int32>(state->GetSelectedColorIndex()), kTrue);
}

UIDRef ColorThemeSwatchData::GetOrCreateSwatch(const ThemeKind& kind, const int32& index, bool16 create) {
  InterfacePtr<IWorkspace> workspace(fBoss, kWorkspaceInterfaceID);
  IDataBase* db = workspace ? ::GetDataBase(workspace.get()) : nullptr;
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();

  // Invalidate only raises fGeneration; the emptying happens here. After one Invalidate, 0 < 1
  // holds, the lists go and both counters are 1. The flag is needed as well because a generation
  // read from a stream may equal or exceed fGeneration, in which case the comparison alone would
  // keep the old lists.
  if (static_cast<int32>(fSyncedGeneration) < static_cast<int32>(fGeneration) || fReadFromStream) {
    AnnounceChange();
    fLists.clear();
    fSyncedGeneration = fGeneration;
    fReadFromStream = false;
  }
  // A negative index leaves before the theme is marked as used and before ListOf can add a list.
  // From here on a request counts as use even when create is false.
  if (!workspace || index < 0) return UIDRef(db, kInvalidUID);
  if (state) state->SetThemeUsed();

  UIDList& list = ListOf(kind);
  UID uid = kInvalidUID;
  if (index < list.Length()) {
    uid = list.At(index);
  } else {
    // Fills the list up to the index with empty slots: index 3 on an empty list gives four slots,
    // all kInvalidUID. This happens with create false too.
    AnnounceChange();
    while (list.Length() < index + 1) list.Append(kInvalidUID);
  }

  InterfacePtr<ISwatchUtils> swatchUtils = QueryUtilities<ISwatchUtils>(kSwatchUtilsInterfaceID);
  // A remembered UID may outlive its swatch, so it is handed out only if the database still knows
  // its class and the host does not report it as reused. Otherwise the slot is treated as empty.
  if (uid != kInvalidUID && db && db->GetClass(uid) != kInvalidClass && swatchUtils &&
      !swatchUtils->IsSwatchReused(db, uid))
    return UIDRef(db, uid);
  if (!create) return UIDRef(db, kInvalidUID);

  // Lives until the function returns, so creating the swatch and converting it fall into one
  // sequence. It is opened only once something is to be made.
  CmdUtils::SequencePtr sequence;
  uid = MakeSwatch(workspace.get(), kind, index);
  if (uid == kInvalidUID) return UIDRef(db, kInvalidUID);
  AnnounceChange();
  list.Replace(index, uid);
  return UIDRef(db, uid);
}

// Returns kInvalidUID on failure, with the global error code set, and does not touch the lists;
// storing the UID is left to GetOrCreateSwatch.
UID ColorThemeSwatchData::MakeSwatch(IWorkspace* workspace, const ThemeKind& kind, int32 index) {
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  // Without the theme state the vector is empty, so the range check below fails for every index.
  const TqVector<ColorArray> colors = state ? state->GetThemeColors(kind) : TqVector<ColorArray>();
  InterfacePtr<ISwatchUtils> swatchUtils = QueryUtilities<ISwatchUtils>(kSwatchUtilsInterfaceID);
  // Callers pass the index of a colour of the theme; any other makes nothing.
  if (static_cast<std::size_t>(index) >= colors.size() || colors[index].size() < 3 || !swatchUtils) {
    ErrorUtils::NxSetGlobalErrorCode(kFailure);
    return kInvalidUID;
  }
  const ColorArray& color = colors[index];
  const UID uid = swatchUtils->CreateRGBSwatch(workspace, NxString(), color[0], color[1], color[2], kInvalidUID);
  if (uid == kInvalidUID) {
    ErrorUtils::NxSetGlobalErrorCode(kFailure);
    return kInvalidUID;
  }
  if (SwatchSpaceFor(fBoss) == kSwatchSpaceCMYK) {
    InterfacePtr<ISwatchColorSpaceUtils> spaces =
        QueryUtilities<ISwatchColorSpaceUtils>(kSwatchColorSpaceUtilsInterfaceID);
    UIDList made(fDataBase);
    made.Append(uid);
    const ErrorCode result = spaces ? spaces->ConvertSwatches(made, kSwatchSpaceCMYK) : kFailure;
    if (result != kSuccess) {
      ErrorUtils::NxSetGlobalErrorCode(result);
      return kInvalidUID;
    }
  }
  return uid;
}

void ColorThemeSwatchData::ForgetActiveThemeSwatches() {
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  if (!state) return;
  AnnounceChange();
  UIDList& list = ListOf(state->GetActiveThemeKind());
  // Empties the slots but keeps the list's length, so each colour index still has its place.
  for (int32 i = 0; i < list.Length(); ++i) list.Replace(i, kInvalidUID);
}

void ColorThemeSwatchData::ForgetSelectedSwatch() {
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  if (!state) return;
  AnnounceChange();
  // Replace leaves a slot that was never filled up alone.
  ListOf(state->GetActiveThemeKind()).Replace(static_cast<int32>(state->GetSelectedColorIndex()), kInvalidUID);
}

void ColorThemeSwatchData::ReadWrite(INxStream* stream, const ImplementationID&) {
  if (stream == nullptr) return;
  if (stream->IsReading()) {
    Read(stream);
  } else {
    Write(stream);
  }
}

void ColorThemeSwatchData::Write(INxStream* stream) {
  // The synced generation is stored, not the current one, so an Invalidate that no request has
  // acted on yet does not show in the stored form.
  int32 synced = static_cast<int32>(fSyncedGeneration);
  int32 count = static_cast<int32>(fLists.size());
  stream->XferInt32(synced);
  stream->XferInt32(count);
  for (ThemeSwatchList& list : fLists) {
    int32 slots = list.swatches.Length();
    int32 kind = list.kind;
    stream->XferInt32(slots);
    stream->XferInt32(kind);
    for (int32 i = 0; i < slots; ++i) {
      UID uid = list.swatches.At(i);
      stream->XferID(uid);
    }
  }
}

void ColorThemeSwatchData::Read(INxStream* stream) {
  // Read aside; stored counts are not trusted: a negative count, or one that
  // runs past the stream, leaves the cache empty, and nothing is reserved
  // for what a count claims.
  fLists.clear();
  int32 synced = 0;
  int32 count = 0;
  stream->XferInt32(synced);
  stream->XferInt32(count);
  std::vector<ThemeSwatchList> lists;
  // The loop would not run for a negative count anyway. Marking the stream bad is what makes the
  // check after the loops reject the data, so the stored generation is not taken over either.
  if (count < 0) stream->SetBadData();
  for (int32 n = 0; n < count && stream->IsGood(); ++n) {
    int32 slots = 0;
    int32 kind = 0;
    stream->XferInt32(slots);
    stream->XferInt32(kind);
    if (slots < 0) stream->SetBadData();
    lists.push_back({static_cast<ThemeKind>(kind), UIDList(fDataBase)});
    for (int32 i = 0; i < slots && stream->IsGood(); ++i) {
      UID uid = kInvalidUID;
      stream->XferID(uid);
      lists.back().swatches.Append(uid);
    }
  }
  // Lists read so far exist only in the local vector and are dropped here. fLists is already
  // empty, and fSyncedGeneration keeps its earlier value.
  if (!stream->IsGood()) return;
  fSyncedGeneration = static_cast<uint32>(synced);
  fLists = std::move(lists);
  fReadFromStream = true;
}

namespace {

void ReadWriteColorThemeSwatchData(INxUnknown* object, INxStream* stream, const ImplementationID& implID) {
  static_cast<ColorThemeSwatchData*>(object)->ReadWrite(stream, implID);
}

}  // namespace

DEFINE_IMPLEMENTATION_WITH(ColorThemeSwatchData, kColorThemeSwatchDataImpl,
                           &DestroyImplementation<ColorThemeSwatchData>, nullptr, &ReadWriteColorThemeSwatchData,
                           nullptr)
