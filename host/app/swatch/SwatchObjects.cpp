/*
 * Keeps a document's swatches and colour groups and turns swatch colours into packed ARGB values.
 * Both list classes build their starting content on first use, so their methods call Swatches() or
 * Groups() before they touch a member; code that skipped this would see defaults not yet set.
 * Entries are stored as UIDs and paired with the list's own database when handed out.
 */
#include "host/app/swatch/SwatchObjects.h"

#include <algorithm>
#include <cmath>

#include "engine/color/Color.h"

#include "host/app/swatch/SwatchHostIDs.h"
#include "host/sdk/IDocument.h"
#include "host/sdk/PersistUtils.h"

namespace swatch {

// The document sits at the database's root UID. The result carries a reference that the caller
// takes over, usually in an InterfacePtr, and is nil when a step finds nothing.
INxUnknown* QueryDocWorkspace(IDataBase* db, const NxIID& iid) {
  if (!db) return nullptr;
  InterfacePtr<IDocument> document(static_cast<IDocument*>(db->Instantiate(db->GetRootUID(), kDocumentInterfaceID)));
  if (!document) return nullptr;
  const UIDRef workspace = document->GetDocWorkSpace();
  return workspace.GetDataBase() ? workspace.GetDataBase()->Instantiate(workspace.GetUID(), iid) : nullptr;
}

UID NewSwatch(IDataBase* db, int32 space, const TqVector<NxReal, 4>& components, const NxString& name) {
  if (!db) return kInvalidUID;
  const UID uid = db->NewUID(kSwatchClass);
  InterfacePtr<ISwatchColor> holder;
  SwatchColor* color = Object<SwatchColor>(db, uid, kSwatchColorInterfaceID, holder);
  if (!color) return kInvalidUID;
  color->SetColor(space, components);
  color->SetName(name);
  return uid;
}

TqVector<NxReal, 4> CMYKToRGB(const TqVector<NxReal, 4>& cmyk) {
  tintoro::Color color(0);
  color.SetCMYK(cmyk[0], cmyk[1], cmyk[2], cmyk[3]);
  const tintoro::ColorRGB& rgb = color.GetRGB();
  return {rgb.red(), rgb.green(), rgb.blue()};
}

uint32 ArgbOf(const ISwatchColor& color) {
  const int32 space = color.GetColorSpace();
  TqVector<NxReal, 4> values = color.GetComponents();
  if (space == kSwatchSpaceCMYK && values.size() == 4) {
    values = CMYKToRGB(values);
  } else if (space != kSwatchSpaceRGB || values.size() != 3) {
    // Zero has alpha 0, so a swatch without a usable colour can be told from opaque black,
    // 0xFF000000.
    return 0;
  }
  uint32 argb = 0xFF000000u;
  // Red lands in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. RGB (1.0, 0.5, 0.0) gives
  // 255, 128 (127.5 rounded up) and 0, so the result is 0xFFFF8000.
  for (int shift = 16, i = 0; i < 3; ++i, shift -= 8)
    argb |= static_cast<uint32>(std::lround(std::clamp(values[i], 0.0, 1.0) * 255.0)) << shift;
  return argb;
}

}  // namespace swatch

void SwatchColor::SetColor(int32 space, const TqVector<NxReal, 4>& components) {
  fSpace = space;
  fComponents.clear();
  // Components outside the range are pulled to its nearest end: 1.2 is stored as 1.0 and -0.1 as
  // 0.0.
  for (NxReal c : components) fComponents.push_back(std::clamp(c, 0.0, 1.0));
}

const std::vector<UID>& SwatchList::Swatches() const {
  // fMade, not an empty list, marks the defaults as made, so removing every swatch does not bring
  // them back. It is set before the swatches are created, so a nested call cannot make them twice.
  if (!fMade) {
    fMade = true;
    IDataBase* db = ::GetDataBase(fBoss);
    NxString none("None"), paper("Paper"), black("Black");
    const UID noneSwatch = swatch::NewSwatch(db, kSwatchSpaceNone, {}, none);
    const UID paperSwatch = swatch::NewSwatch(db, kSwatchSpaceCMYK, {0.0, 0.0, 0.0, 0.0}, paper);
    const UID blackSwatch = swatch::NewSwatch(db, kSwatchSpaceCMYK, {0.0, 0.0, 0.0, 1.0}, black);
    for (UID uid : {noneSwatch, paperSwatch, blackSwatch})
      if (uid != kInvalidUID) fSwatches.push_back(uid);
    fFill = noneSwatch;
    fStroke = blackSwatch;
  }
  return fSwatches;
}

int32 SwatchList::GetSwatchCount() const { return static_cast<int32>(Swatches().size()); }

UIDRef SwatchList::GetNthSwatch(int32 index) const {
  const std::vector<UID>& all = Swatches();
  if (index < 0 || index >= static_cast<int32>(all.size())) return kInvalidUIDRef;
  return UIDRef(::GetDataBase(fBoss), all[static_cast<std::size_t>(index)]);
}

int32 SwatchList::IndexOf(UID swatch) const {
  const std::vector<UID>& all = Swatches();
  const auto it = std::find(all.begin(), all.end(), swatch);
  return it == all.end() ? -1 : static_cast<int32>(it - all.begin());
}

UIDRef SwatchList::GetDefaultFillSwatch() const {
  Swatches();
  return UIDRef(::GetDataBase(fBoss), fFill);
}

UIDRef SwatchList::GetDefaultStrokeSwatch() const {
  Swatches();
  return UIDRef(::GetDataBase(fBoss), fStroke);
}

void SwatchList::Append(UID swatch) {
  // Makes the defaults first; otherwise they would later be added behind this swatch.
  Swatches();
  fSwatches.push_back(swatch);
}

void SwatchList::Remove(UID swatch) {
  Swatches();
  // Takes out every occurrence of the UID, but only from the list; the swatch object is not
  // deleted here.
  fSwatches.erase(std::remove(fSwatches.begin(), fSwatches.end(), swatch), fSwatches.end());
}

UIDList ColorGroup::GetSwatches() const {
  UIDList list(::GetDataBase(fBoss));
  for (UID uid : fSwatches) list.Append(uid);
  return list;
}

namespace {

// Position -1 (or past the end) is the end.
template <class T>
void InsertAt(std::vector<T>& into, const std::vector<T>& items, int32 position) {
  // With three entries, position 1 inserts before the second, while 3, 4 and -1 all append. The
  // items keep their own order.
  const auto at = position < 0 || position > static_cast<int32>(into.size()) ? into.end() : into.begin() + position;
  into.insert(at, items.begin(), items.end());
}

}  // namespace

void ColorGroup::Insert(const UIDList& swatches, int32 position) {
  std::vector<UID> items;
  for (int32 i = 0; i < swatches.Length(); ++i) items.push_back(swatches.At(i));
  InsertAt(fSwatches, items, position);
}

const std::vector<UID>& ColorGroupList::Groups() const {
  // If the root group cannot be created nothing is added, so the next call tries again. Once made,
  // it is the first entry and the current group.
  if (fGroups.empty()) {
    IDataBase* db = ::GetDataBase(fBoss);
    const UID root = db ? db->NewUID(kColorGroupClass) : kInvalidUID;
    InterfacePtr<IColorGroup> holder;
    if (ColorGroup* group = swatch::Object<ColorGroup>(db, root, kColorGroupInterfaceID, holder)) {
      group->SetName("Swatches");
      fGroups.push_back(root);
      fCurrent = root;
    }
  }
  return fGroups;
}

int32 ColorGroupList::GetGroupCount() const { return static_cast<int32>(Groups().size()); }

UIDRef ColorGroupList::GetNthGroup(int32 index) const {
  const std::vector<UID>& all = Groups();
  if (index < 0 || index >= static_cast<int32>(all.size())) return kInvalidUIDRef;
  return UIDRef(::GetDataBase(fBoss), all[static_cast<std::size_t>(index)]);
}

UIDRef ColorGroupList::GetCurrentGroup() const {
  Groups();
  return UIDRef(::GetDataBase(fBoss), fCurrent);
}

void ColorGroupList::Insert(UID group, int32 position) {
  Groups();
  InsertAt(fGroups, {group}, position);
}

void ColorGroupList::SetCurrentGroup(UID group) {
  // Must come first: creating the root group sets fCurrent, which would later overwrite the group
  // chosen here.
  Groups();
  fCurrent = group;
}
