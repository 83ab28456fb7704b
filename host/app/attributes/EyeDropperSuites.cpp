/*
 * Picks up attributes from the object under the eyedropper and applies them to another, with one
 * suite each for page items, text and table cells. Pickup filters the attributes by the session's
 * settings and puts them into an IGenericAttributes store under a tag of the suite's own. Apply
 * reads that tag, works on its own list, carries it into the target's database when the source
 * document is another one, and runs the apply command. The text suite also handles a drag, in the
 * order BeginApply, ContinueApply, EndApply.
 */
#include "host/app/attributes/EyeDropperSuites.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/IConvertAttrBossListCmdData.h"
#include "eyedropper/IConvertAttributeCmdData.h"
#include "eyedropper/IEyeAttrFilter.h"
#include "eyedropper/IEyeDropperTableAttributes.h"
#include "eyedropper/IGenericAttributes.h"
#include "host/app/attributes/ApplyAttributesCmd.h"
#include "host/app/attributes/AttributeClassTable.h"
#include "host/app/attributes/AttributeHostIDs.h"
#include "host/app/attributes/GraphicAttributeUtils.h"
#include "host/app/attributes/PageAttributes.h"
#include "host/app/core/HostClasses.h"
#include "host/app/page/ISelectionHitTarget.h"
#include "host/app/page/PageModel.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/WLocaleSetting.h"
#include "host/sdk/attr/IAttributeListData.h"
#include "host/sdk/attr/IAttributeUID.h"
#include "host/sdk/attr/IUIDListData.h"
#include "host/sdk/page/IHitTarget.h"
#include "host/sdk/page/ITextModel.h"
#include "host/sdk/runtime/ClassTable.h"

namespace {

using Filters = std::vector<InterfacePtr<IEyeAttrFilter>>;

// Filters the session does not have are left out, so the result can be shorter than iids or empty.
// Callers that read the first filter check for that.
Filters SessionFilters(std::initializer_list<NxIID> iids) {
  Filters filters;
  for (const NxIID& iid : iids)
    if (auto* f = static_cast<IEyeAttrFilter*>(QuerySessionPreferences(iid))) filters.emplace_back(f);
  return filters;
}

// The character or paragraph filters, with the Japanese or Middle-Eastern ones by locale.
Filters TextFilters(bool paragraph) {
  // The general filter is asked for first, because StyleIncluded reads the setting from the first
  // entry. The locale adds at most one further filter.
  const uint8 features = WLocaleSetting::GetLocale().GetFeatureSet();
  Filters filters = SessionFilters({paragraph ? kEyeParaAttrFilterInterfaceID : kEyeCharAttrFilterInterfaceID});
  if (features == kJapaneseFeatureSet)
    for (auto& f : SessionFilters({paragraph ? kCJKEyeParaAttrFilterInterfaceID : kCJKEyeCharAttrFilterInterfaceID}))
      filters.push_back(std::move(f));
  if (features == kMiddleEasternFeatureSet)
    for (auto& f : SessionFilters({paragraph ? kMEEyeParaAttrFilterInterfaceID : kMEEyeCharAttrFilterInterfaceID}))
      filters.push_back(std::move(f));
  return filters;
}

// One enabled filter that accepts the class is enough. With no filters nothing passes.
bool Passes(const Filters& filters, const ClassID& cls) {
  for (const auto& f : filters)
    if (f->IsEnabled() && f->IsClassActive(cls)) return true;
  return false;
}

// Whether the style goes along is the first filter's decision. Locale filters that follow it have
// no say.
bool StyleIncluded(const Filters& filters) {
  return !filters.empty() && filters[0]->IsEnabled() && filters[0]->IsStyleIncluded();
}

// The attributes of list the filters let through, into out.
void AddFiltered(const AttributeBossList& list, const Filters& filters, AttributeBossList& out) {
  // Adds to out without clearing it, which lets the text pickup gather character and paragraph
  // attributes in one list.
  for (int32 i = 0; i < list.CountBosses(); ++i)
    if (Passes(filters, list.GetClassAt(i))) out.ApplyAttribute(list.GetAttributeAt(i));
}

// An empty list is stored too, so a pickup where the filters let nothing through still replaces
// what the tag held.
void StoreList(IGenericAttributes* store, uint32 tag, const AttributeBossList& list) {
  InterfacePtr<IAttributeListData> data(
      static_cast<IAttributeListData*>(CreateObject(kAttributeListDataClass, kAttributeListDataInterfaceID)));
  data->SetList(&list);
  store->SetInterface(data.get(), tag, 1);
}

// Null when there is no store, nothing under the tag, or an object of another kind. The list is
// reached through the stored object, so callers must not delete it, and they duplicate it before
// making changes.
const AttributeBossList* StoredList(IGenericAttributes* store, uint32 tag) {
  INxUnknown* held = nullptr;
  if (!store || !store->GetInterface(tag, &held, 1)) return nullptr;
  InterfacePtr<IAttributeListData> data(held, kAttributeListDataInterfaceID);
  return data ? data->GetList() : nullptr;
}

// Null when the store names no source document. Carry and CarryStyle then leave everything as it
// is.
IDataBase* SourceDataBase(IGenericAttributes* store) {
  INxUnknown* document = nullptr;
  return store && store->GetInterface(kSourceDocumentTag, &document, 1) ? GetDataBase(document) : nullptr;
}

// Carries list from source into target with the module's conversion
// command; the attributes whose objects did not come along are left out.
ErrorCode Carry(AttributeBossList& list, IDataBase* source, IDataBase* target) {
  // UIDs mean something only within their own database, so conversion is needed just when the two
  // differ.
  if (!source || source == target || list.CountBosses() == 0) return kSuccess;
  InterfacePtr<ICommand> convert(CmdUtils::CreateCommand(kConvertAttrBossListCmdClass));
  InterfacePtr<IConvertAttrBossListCmdData> data(convert.get(), kConvertAttrBossListCmdDataInterfaceID);
  if (!data) return kFailure;
  // The command gets the caller's list itself, and the loop below and the callers go on with that
  // same list.
  data->Set(source, &list, target);
  if (const ErrorCode code = CmdUtils::ProcessCommand(convert.get()); code != kSuccess) return code;
  // Runs from the end so that removing an entry does not shift those still to be visited. With
  // three entries the order is 2, 1, 0, and clearing entry 1 moves only entry 2, which is already
  // done.
  for (int32 i = list.CountBosses(); i-- > 0;) {
    InterfacePtr<IAttributeUID> uid(list.GetAttributeAt(i), kAttributeUIDInterfaceID);
    // Attributes without IAttributeUID refer to no object and stay. The others need a UID that
    // names an existing object in target.
    if (uid && (uid->GetUIDValue() == kInvalidUID || target->GetClass(uid->GetUIDValue()) == kInvalidClass))
      list.ClearOverride(list.GetClassAt(i));
  }
  return kSuccess;
}

// The style's copy in target (kInvalidUID when it cannot be carried).
UID CarryStyle(UID style, IDataBase* source, IDataBase* target) {
  // Within one database, or with no known source, the UID is already the right one.
  if (style == kInvalidUID || !source || source == target) return style;
  InterfacePtr<ICommand> convert(CmdUtils::CreateCommand(kConvertAttributeCmdClass));
  InterfacePtr<IConvertAttributeCmdData> data(convert.get(), kConvertAttributeCmdDataInterfaceID);
  if (!data) return kInvalidUID;
  // No attribute is given, because the style travels in the command's item list.
  data->Set(source, nullptr, target);
  convert->SetItemList(UIDList(UIDRef(source, style)));
  if (CmdUtils::ProcessCommand(convert.get()) != kSuccess) return kInvalidUID;
  // After processing, the item list is expected to name the copy. If it still names an object in
  // source, the database check turns the result into kInvalidUID, so that a foreign UID is not
  // used in target.
  const UIDRef copy = convert->GetItemList().GetRef(0);
  return copy.GetDataBase() == target ? copy.GetUID() : kInvalidUID;
}

}  // namespace

INxUnknown* EyeDropperTargetSuite::HitTarget() const {
  InterfacePtr<ISelectionHitTarget> selection(fBoss, kSelectionHitTargetInterfaceID);
  return selection ? selection->GetHitTarget() : nullptr;
}

// ---- Page items.

UIDRef LayoutEyeDropperSuite::Item() const {
  InterfacePtr<IHitTarget> target(HitTarget(), kHitTargetInterfaceID);
  UIDRef item = target ? target->GetItem() : kInvalidUIDRef;
  // A placed image stands for its frame.
  if (const PageObject* object = PageModel::Find(item.GetDataBase(), item.GetUID());
      object && object->kind == PageObjectKind::kImage)
    item = UIDRef(item.GetDataBase(), object->parent);
  // PickupAttributes dereferences the item's attribute list without a null check and relies on
  // this test.
  return pageattr::TakesGraphicAttributes(item.GetDataBase(), item.GetUID()) ? item : kInvalidUIDRef;
}

bool16 LayoutEyeDropperSuite::CanPickupAttributes(bool16, const NxPoint&) { return Item().IsValid() ? kTrue : kFalse; }

bool16 LayoutEyeDropperSuite::CanApplyAttributes(IGenericAttributes* store, bool16, const NxPoint&) {
  return Item().IsValid() && StoredList(store, kLayoutAttributesTag) ? kTrue : kFalse;
}

ErrorCode LayoutEyeDropperSuite::PickupAttributes(IGenericAttributes* store, bool16, const NxPoint&, const ClassID*,
                                                  INxUnknown*) {
  const UIDRef item = Item();
  if (!store || !item.IsValid()) return kFailure;
  AttributeBossList picked;
  // An attribute needs to pass only one of the stroke, fill and object filters.
  AddFiltered(*pageattr::GraphicAttributesOf(item.GetDataBase(), item.GetUID()),
              SessionFilters({kEyeStrokeAttrFilterInterfaceID, kEyeFillAttrFilterInterfaceID,
                              kEyeObjectAttrFilterInterfaceID}),
              picked);
  StoreList(store, kLayoutAttributesTag, picked);
  return kSuccess;
}

ErrorCode LayoutEyeDropperSuite::ApplyAttributes(IGenericAttributes* store, bool16, const NxPoint&, const ClassID*,
                                                 INxUnknown*) {
  const UIDRef item = Item();
  const AttributeBossList* stored = StoredList(store, kLayoutAttributesTag);
  if (!item.IsValid() || !stored) return kFailure;
  // Carry rewrites UIDs and drops entries, so it gets a copy. The stored list keeps the source's
  // UIDs and can be applied again, also to a different document.
  std::unique_ptr<AttributeBossList> list(stored->Duplicate());
  if (const ErrorCode code = Carry(*list, SourceDataBase(store), item.GetDataBase()); code != kSuccess) return code;
  // When no attribute is left, the apply counts as done and no command runs.
  if (list->CountBosses() == 0) return kSuccess;
  return ApplyAttributesToItems(UIDList(item), *list);
}

// ---- Text.

bool TextEyeDropperSuite::Range(UIDRef& model, int32& start, int32& end) const {
  // Gives the hit text as a half-open range, and fails for an empty one. The outputs may already
  // be written when the last check fails, so use them only when the result is true.
  InterfacePtr<IHitTargetItem> text(HitTarget(), kHitTargetItemInterfaceID);
  if (!text || !text->GetItem().IsValid() || text->GetEnd() <= text->GetStart()) return false;
  model = text->GetItem();
  start = text->GetStart();
  end = text->GetEnd();
  return PageModel::Find(model.GetDataBase(), model.GetUID()) != nullptr;
}

bool16 TextEyeDropperSuite::CanPickupAttributes(bool16, const NxPoint&) {
  UIDRef model;
  int32 start = 0, end = 0;
  return Range(model, start, end) ? kTrue : kFalse;
}

bool16 TextEyeDropperSuite::CanApplyAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point) {
  return CanPickupAttributes(shift, point) && StoredList(store, kLoadedTextAttributesTag) ? kTrue : kFalse;
}

bool16 TextEyeDropperSuite::CanBeginApply() const {
  UIDRef model;
  int32 start = 0, end = 0;
  return Range(model, start, end) ? kTrue : kFalse;
}

ErrorCode TextEyeDropperSuite::PickupAttributes(IGenericAttributes* store, bool16, const NxPoint&, const ClassID*,
                                                INxUnknown*) {
  UIDRef model;
  int32 start = 0, end = 0;
  if (!store || !Range(model, start, end)) return kFailure;
  AttributeRun charRun, paraRun;
  // Only the runs at the start of the range are read. For a hit range of 3 to 10 the attributes
  // come from index 3, whatever the later characters have.
  if (!pageattr::RunAt(model.GetDataBase(), model.GetUID(), start, false, charRun) ||
      !pageattr::RunAt(model.GetDataBase(), model.GetUID(), start, true, paraRun))
    return kFailure;
  const Filters charFilters = TextFilters(false), paraFilters = TextFilters(true);
  AttributeBossList picked;
  AddFiltered(charRun.attributes, charFilters, picked);
  AddFiltered(paraRun.attributes, paraFilters, picked);
  StoreList(store, kLoadedTextAttributesTag, picked);

  InterfacePtr<IUIDListData> styles(static_cast<IUIDListData*>(CreateObject(kUIDListDataClass, kUIDListDataInterfaceID)));
  auto* list = new UIDList(model.GetDataBase());
  // The order is fixed: the character style at index 0 and the paragraph style at index 1, as
  // ApplyText reads them. A style that is not included leaves kInvalidUID in its place, so the
  // other keeps its index.
  list->Append(StyleIncluded(charFilters) ? charRun.style : kInvalidUID);
  list->Append(StyleIncluded(paraFilters) ? paraRun.style : kInvalidUID);
  styles->Set(list);
  store->SetInterface(styles.get(), kLoadedStyleTag, 1);
  return kSuccess;
}

namespace {

// The store's text attributes and styles to [start, end) of the model.
ErrorCode ApplyText(IGenericAttributes* store, const UIDRef& model, int32 start, int32 end) {
  // StoredList returns null for a null store, so the store can be used below without another
  // check.
  const AttributeBossList* stored = StoredList(store, kLoadedTextAttributesTag);
  if (!stored || !model.IsValid() || end <= start) return kFailure;
  IDataBase* target = model.GetDataBase();
  IDataBase* source = SourceDataBase(store);
  std::unique_ptr<AttributeBossList> list(stored->Duplicate());
  if (const ErrorCode code = Carry(*list, source, target); code != kSuccess) return code;
  // Index 0 is for characters and 1 for paragraphs, here and in byKind.
  UID styles[2] = {kInvalidUID, kInvalidUID};
  INxUnknown* held = nullptr;
  if (store->GetInterface(kLoadedStyleTag, &held, 1)) {
    InterfacePtr<IUIDListData> loaded(held, kUIDListDataInterfaceID);
    const UIDList* uids = loaded ? loaded->GetList() : nullptr;
    // The styles come from the database their own list names, not from the store's source
    // document. A style that cannot be carried becomes kInvalidUID, and the attributes are still
    // applied.
    for (int32 i = 0; uids && i < 2; ++i) styles[i] = CarryStyle(uids->At(i), uids->GetDataBase(), target);
  }
  // ApplyAttributesToText handles one kind per call, so the mixed list from the pickup is split
  // again by class.
  AttributeBossList byKind[2];
  for (int32 i = 0; i < list->CountBosses(); ++i)
    byKind[IsParagraphAttributeClass(list->GetClassAt(i)) ? 1 : 0].ApplyAttribute(list->GetAttributeAt(i));
  for (int32 paragraph = 0; paragraph < 2; ++paragraph) {
    // A kind with neither attributes nor a style needs no command. A style alone is enough to run
    // one.
    if (byKind[paragraph].CountBosses() == 0 && styles[paragraph] == kInvalidUID) continue;
    const ErrorCode code =
        ApplyAttributesToText(model, start, end, paragraph == 1, byKind[paragraph], styles[paragraph]);
    // An error ends the loop, so the paragraph pass does not run after a failed character pass.
    if (code != kSuccess) return code;
  }
  return kSuccess;
}

}  // namespace

ErrorCode TextEyeDropperSuite::ApplyAttributes(IGenericAttributes* store, bool16, const NxPoint&, const ClassID*,
                                               INxUnknown*) {
  UIDRef model;
  int32 start = 0, end = 0;
  if (!Range(model, start, end)) return kFailure;
  return ApplyText(store, model, start, end);
}

bool16 TextEyeDropperSuite::GetCursor(CursorSpec& spec, bool16, const ClassID* hitClass) {
  // Over other targets the cursor is declined and spec is left unchanged.
  if (!hitClass || *hitClass != kTextTargetClass) return kFalse;
  spec = CursorSpec(kEyeDropperTextCursorID, kHostPluginID);
  return kTrue;
}

bool16 TextEyeDropperSuite::BeginApply(IEvent*, IGenericAttributes*, const ClassID*, INxUnknown*) {
  UIDRef model;
  // The range under the first hit becomes the start and end of the drag. Tracking begins only if
  // there is one.
  if (!Range(model, fDragStart, fDragEnd)) return kFalse;
  fTracking = true;
  return kTrue;
}

void TextEyeDropperSuite::ContinueApply(const NxPoint& point, bool16, IGenericAttributes*) {
  UIDRef model;
  int32 start = 0, end = 0;
  if (!fTracking || !Range(model, start, end)) return;
  InterfacePtr<ITextModel> text(static_cast<ITextModel*>(
      model.GetDataBase()->Instantiate(model.GetUID(), kTextModelInterfaceID)));
  const int32 index = text ? text->GetIndexAtPoint(point) : -1;
  // The end is exclusive, so one is added to take in the character under the pointer. A point
  // without an index keeps the previous end.
  if (index >= 0) fDragEnd = index + 1;
}

bool16 TextEyeDropperSuite::EndApply(IEvent*, IGenericAttributes* store) {
  // Without a drag in progress there is nothing to apply, and that counts as success.
  if (!fTracking) return kTrue;
  fTracking = false;
  UIDRef model;
  int32 start = 0, end = 0;
  // The range is asked for again to get the model. Its start and end are not used, since the drag
  // has its own.
  if (!Range(model, start, end)) return kFalse;
  // Puts the ends in order when the drag went backwards and keeps the first character included. A
  // drag from 5 forward to index 9 has fDragEnd 10 and gives 5 to 10. Back to index 2, fDragEnd is
  // 3, so from is min(5, 2) = 2 and to is max(3, 6) = 6.
  const int32 from = std::min(fDragStart, fDragEnd - 1), to = std::max(fDragEnd, fDragStart + 1);
  return ApplyText(store, model, std::max(from, 0), to) == kSuccess ? kTrue : kFalse;
}

// ---- Table cells.

UIDRef TableEyeDropperSuite::Table() const {
  InterfacePtr<ITableCellTarget> cell(HitTarget(), kTableCellTargetInterfaceID);
  const UIDRef table = cell ? cell->GetTable() : kInvalidUIDRef;
  // The pickup reads the table's attributes and page object without null checks and depends on
  // this test.
  return pageattr::TakesGraphicAttributes(table.GetDataBase(), table.GetUID()) ? table : kInvalidUIDRef;
}

bool16 TableEyeDropperSuite::CanPickupAttributes(bool16, const NxPoint&) {
  const Filters table = SessionFilters({kEyeTableAttrFilterInterfaceID});
  // Cells have a single filter that switches the pickup on or off as a whole, with no choice by
  // class.
  return Table().IsValid() && !table.empty() && table[0]->IsEnabled() ? kTrue : kFalse;
}

bool16 TableEyeDropperSuite::CanApplyAttributes(IGenericAttributes* store, bool16, const NxPoint&) {
  return Table().IsValid() && store && store->Has(kTableAttributesTag, 1) ? kTrue : kFalse;
}

ErrorCode TableEyeDropperSuite::PickupAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point,
                                                 const ClassID*, INxUnknown*) {
  const UIDRef table = Table();
  InterfacePtr<IEyeDropperTableAttributes> carrier(HitTarget(), kEyeDropperTableAttributesInterfaceID);
  // CanPickupAttributes also covers an invalid table, so the table can be used from here on.
  if (!store || !carrier || !CanPickupAttributes(shift, point)) return kFailure;
  const AttributeBossList* attributes = pageattr::GraphicAttributesOf(table.GetDataBase(), table.GetUID());
  auto uidOf = [&](const ClassID& cls) {
    InterfacePtr<IAttributeUID> a(static_cast<IAttributeUID*>(attributes->QueryByClassID(cls, kAttributeUIDInterfaceID)));
    // A colour the table does not have becomes kInvalidUID, which ApplyAttributes takes as nothing
    // to set.
    return a ? a->GetUIDValue() : kInvalidUID;
  };
  TableSideStroke side;
  side.color = uidOf(kStrokeColorAttrClass);
  side.thirdValue = PageModel::Find(table.GetDataBase(), table.GetUID())->attributes.strokeWeight;
  side.secondColor = uidOf(kFillColorAttrClass);
  // The four sides get the same stroke, because the values come from the table as a whole.
  for (void (IEyeDropperTableAttributes::*set)(const TableSideStroke&) :
       {&IEyeDropperTableAttributes::SetStrokeA, &IEyeDropperTableAttributes::SetStrokeB,
        &IEyeDropperTableAttributes::SetStrokeC, &IEyeDropperTableAttributes::SetStrokeD})
    (carrier.get()->*set)(side);
  // The stored object is the hit target's own carrier interface, not a separate list as in the
  // other suites.
  store->SetInterface(carrier.get(), kTableAttributesTag, 1);
  return kSuccess;
}

ErrorCode TableEyeDropperSuite::ApplyAttributes(IGenericAttributes* store, bool16, const NxPoint&, const ClassID*,
                                                INxUnknown*) {
  const UIDRef table = Table();
  INxUnknown* held = nullptr;
  if (!table.IsValid() || !store || !store->GetInterface(kTableAttributesTag, &held, 1)) return kFailure;
  InterfacePtr<IEyeDropperTableAttributes> carrier(held, kEyeDropperTableAttributesInterfaceID);
  if (!carrier) return kFailure;
  // One side is enough, since the pickup wrote the same values to all four.
  const TableSideStroke side = carrier->GetStrokeA();
  AttributeBossList list;
  // The weight goes with the stroke colour: without a colour neither is applied. The fill is
  // decided on its own.
  for (INxUnknown* attribute :
       {side.color != kInvalidUID ? NewUIDAttribute(kStrokeColorAttrClass, side.color) : nullptr,
        side.color != kInvalidUID ? NewRealAttribute(kStrokeWeightAttrClass, side.thirdValue) : nullptr,
        side.secondColor != kInvalidUID ? NewUIDAttribute(kFillColorAttrClass, side.secondColor) : nullptr}) {
    list.ApplyAttribute(attribute);
    // The attribute was created for this loop, which gives up its own reference once the list has
    // been handed it.
    if (attribute) attribute->Release();
  }
  // The list was built here, so it can be converted in place without a duplicate.
  if (const ErrorCode code = Carry(list, SourceDataBase(store), table.GetDataBase()); code != kSuccess) return code;
  return list.CountBosses() > 0 ? ApplyAttributesToItems(UIDList(table), list) : kSuccess;
}

// The three target classes get the same interface with different implementations, so the class of
// the hit target decides which suite answers.
void DefineEyeDropperSuiteClasses() {
  RegisterHost<LayoutEyeDropperSuite>(kLayoutEyeDropperSuiteImpl);
  RegisterHost<TextEyeDropperSuite>(kTextEyeDropperSuiteImpl);
  RegisterHost<TableEyeDropperSuite>(kTableEyeDropperSuiteImpl);
  ClassTable::AddIn(kTableTargetClass, {kEyeDropperSuiteInterfaceID, kTableEyeDropperSuiteImpl});
  ClassTable::AddIn(kLayoutTargetClass, {kEyeDropperSuiteInterfaceID, kLayoutEyeDropperSuiteImpl});
  ClassTable::AddIn(kTextTargetClass, {kEyeDropperSuiteInterfaceID, kTextEyeDropperSuiteImpl});
}
