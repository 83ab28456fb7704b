/*
 * Applies a document's selected theme swatch to whatever the selection points at. Each apply
 * method finds its target through the selection's hit target, fetches the swatch with
 * SelectedSwatch, then hands a lambda to ApplySelected, which runs it as a named command that
 * changes attributes in the page model. The drag methods only keep a tracking flag and the last
 * point; they paint nothing. A failure to get the swatch travels through the global error code.
 */
#include "host/app/suites/ColorThemeSuites.h"

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/IColorThemeSwatchData.h"
#include "host/app/attributes/GraphicAttributeUtils.h"
#include "host/app/attributes/PageAttributes.h"
#include "host/app/core/HostClasses.h"
#include "host/app/page/ISelectionHitTarget.h"
#include "host/app/page/PageModel.h"
#include "host/app/suites/ScriptedSuites.h"
#include "host/app/suites/SuiteHostIDs.h"
#include "host/app/swatch/SwatchEditCmd.h"
#include "host/app/swatch/SwatchObjects.h"
#include "host/sdk/ErrorUtils.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/page/IHitTarget.h"
#include "host/sdk/runtime/ClassTable.h"

namespace {

// The pointer comes back without a reference for the caller: the methods here only query
// interfaces from it and do not release it.
INxUnknown* HitTargetOf(INxUnknown* selectionBoss) {
  InterfacePtr<ISelectionHitTarget> selection(selectionBoss, kSelectionHitTargetInterfaceID);
  return selection ? selection->GetHitTarget() : nullptr;
}

// The frame a hit on a placed image stands for.
UIDRef PaintedItem(const UIDRef& hit) {
  const PageObject* object = PageModel::Find(hit.GetDataBase(), hit.GetUID());
  if (object && object->kind == PageObjectKind::kImage) return UIDRef(hit.GetDataBase(), object->parent);
  // Also reached when the page model does not know the hit; HasAttributes then refuses it.
  return hit;
}

bool HasAttributes(const UIDRef& item) {
  const PageObject* object = PageModel::Find(item.GetDataBase(), item.GetUID());
  return object && (object->kind == PageObjectKind::kGraphicFrame || object->kind == PageObjectKind::kTextFrame ||
                    object->kind == PageObjectKind::kInline);
}

}  // namespace

bool16 ColorThemeTargetSuite::CanBeginApply() const { return Target().IsValid() ? kTrue : kFalse; }

bool16 ColorThemeTargetSuite::BeginApply(IEvent*, const ClassID*) {
  fTracking = true;
  return kTrue;
}

void ColorThemeTargetSuite::ContinueApply(const NxPoint& point, bool16) { fLastPoint = point; }

bool16 ColorThemeTargetSuite::EndApply(IEvent*) {
  fTracking = false;
  return kTrue;
}

void ColorThemeTargetSuite::AbortApply(IEvent*) { fTracking = false; }

// Asks the hit for text first, then a table cell, then a plain page item. The order decides where
// a hit answers more than one of these interfaces. Text or a cell that is present but holds an
// invalid reference falls through to the next question.
UIDRef ColorThemeTargetSuite::Target() const {
  INxUnknown* hit = HitTargetOf(fBoss);
  if (InterfacePtr<IHitTargetItem> text(hit, kHitTargetItemInterfaceID); text && text->GetItem().IsValid())
    return text->GetItem();
  if (InterfacePtr<ITableCellTarget> cell(hit, kTableCellTargetInterfaceID); cell && cell->GetTable().IsValid())
    return cell->GetTable();
  InterfacePtr<IHitTarget> target(hit, kHitTargetInterfaceID);
  return target ? PaintedItem(target->GetItem()) : kInvalidUIDRef;
}

bool ColorThemeTargetSuite::SelectedSwatch(UID& uid) const {
  const UIDRef target = Target();
  InterfacePtr<IColorThemeSwatchData> cache(
      static_cast<IColorThemeSwatchData*>(swatch::QueryDocWorkspace(target.GetDataBase(), kColorThemeSwatchDataInterfaceID)));
  if (!cache) {
    ErrorUtils::NxSetGlobalErrorCode(kFailure);
    return false;
  }
  // Cleared first so that a code left by earlier work is not taken for the reason this lookup
  // failed.
  ErrorUtils::NxSetGlobalErrorCode(kSuccess);
  const UIDRef swatch = cache->GetOrCreateSelectedSwatch();
  InterfacePtr<ISwatchColor> color(
      swatch.GetUID() != kInvalidUID
          ? static_cast<ISwatchColor*>(swatch.GetDataBase()->Instantiate(swatch.GetUID(), kSwatchColorInterfaceID))
          : nullptr);
  if (!color) {
    // A code set during the calls above is kept as the more exact reason; kFailure is used only
    // when there is none.
    if (ErrorUtils::NxGetGlobalErrorCode() == kSuccess) ErrorUtils::NxSetGlobalErrorCode(kFailure);
    return false;
  }
  uid = swatch.GetUID();
  return true;
}

namespace {

// Runs change as the host command name when the selected colour is there.
template <class Change>
ErrorCode ApplySelected(bool found, const char* name, Change change) {
  if (!found) return ErrorUtils::NxGetGlobalErrorCode();
  // The callers' lambdas capture their locals by reference, so the command has to run change
  // before this returns.
  return RunSwatchEdit(name, [&] { return change() ? kSuccess : kFailure; });
}

// The swatch as the colour attribute of cls (and more), one new list.
AttributeBossList ColorList(const ClassID& cls, UID swatch, INxUnknown* more = nullptr) {
  AttributeBossList list;
  // Takes over the caller's reference to more: both attributes are released here once the list has
  // been given them, so a caller must not release more itself.
  for (INxUnknown* attribute : {NewUIDAttribute(cls, swatch), more}) {
    list.ApplyAttribute(attribute);
    if (attribute) attribute->Release();
  }
  return list;
}

}  // namespace

bool16 LayoutColorThemeSuite::CanApplyStroke(const NxPoint&) { return HasAttributes(Target()) ? kTrue : kFalse; }

bool16 LayoutColorThemeSuite::CanApplyFill(const NxPoint&) { return HasAttributes(Target()) ? kTrue : kFalse; }

ErrorCode LayoutColorThemeSuite::ApplyStroke(const NxPoint&, const ClassID*) {
  const UIDRef item = Target();
  UID swatch = kInvalidUID;
  const bool found = HasAttributes(item) && SelectedSwatch(swatch);
  return ApplySelected(found, "Apply Stroke", [&] {
    // Runs only when found is true, so HasAttributes has already located this item. A stroke
    // weight of 0 becomes 1.0, while 2.5 is written back as 2.5.
    const PageObject* object = PageModel::Find(item.GetDataBase(), item.GetUID());
    // An item without a stroke gets a visible one.
    const NxReal weight = object->attributes.strokeWeight > 0.0 ? object->attributes.strokeWeight : 1.0;
    return pageattr::ApplyGraphicAttributes(item.GetDataBase(), item.GetUID(),
                                            ColorList(kStrokeColorAttrClass, swatch,
                                                      NewRealAttribute(kStrokeWeightAttrClass, weight)));
  });
}

ErrorCode LayoutColorThemeSuite::ApplyFill(const NxPoint&, const ClassID*) {
  const UIDRef item = Target();
  UID swatch = kInvalidUID;
  const bool found = HasAttributes(item) && SelectedSwatch(swatch);
  return ApplySelected(found, "Apply Fill", [&] {
    return pageattr::ApplyGraphicAttributes(item.GetDataBase(), item.GetUID(), ColorList(kFillColorAttrClass, swatch));
  });
}

// An empty range, such as start 5 and end 5, is refused because it holds no characters to colour.
bool16 TextColorThemeSuite::CanApplyFill(const NxPoint&) {
  InterfacePtr<IHitTargetItem> text(HitTargetOf(fBoss), kHitTargetItemInterfaceID);
  return text && text->GetItem().IsValid() && text->GetEnd() > text->GetStart() ? kTrue : kFalse;
}

ErrorCode TextColorThemeSuite::ApplyFill(const NxPoint& point, const ClassID*) {
  InterfacePtr<IHitTargetItem> text(HitTargetOf(fBoss), kHitTargetItemInterfaceID);
  UID swatch = kInvalidUID;
  // CanApplyFill has to come first: it proves that text is there and its item valid, which the
  // lambda relies on.
  const bool found = CanApplyFill(point) && SelectedSwatch(swatch);
  return ApplySelected(found, "Apply Text Color", [&] {
    const UIDRef model = text->GetItem();
    return pageattr::ApplyTextAttributes(model.GetDataBase(), model.GetUID(), text->GetStart(), text->GetEnd(), false,
                                         ColorList(kTextColorAttrClass, swatch), kInvalidUID);
  });
}

bool16 TableColorThemeSuite::CanApplyFill(const NxPoint&) {
  InterfacePtr<ITableCellTarget> cell(HitTargetOf(fBoss), kTableCellTargetInterfaceID);
  return cell && cell->GetTable().IsValid() ? kTrue : kFalse;
}

ErrorCode TableColorThemeSuite::ApplyFill(const NxPoint& point, const ClassID*) {
  const UIDRef table = Target();
  UID swatch = kInvalidUID;
  const bool found = CanApplyFill(point) && SelectedSwatch(swatch);
  return ApplySelected(found, "Apply Fill", [&] {
    // The table's UID takes the fill just as a frame's would; the cell served only to find it.
    return pageattr::ApplyGraphicAttributes(table.GetDataBase(), table.GetUID(), ColorList(kFillColorAttrClass, swatch));
  });
}

// The three selection classes get the same interface ID with different implementations, so the
// class of the selection decides which suite answers. The scripted classes are defined from here
// too, and their factories need that before they can create objects.
void DefineSuiteClasses() {
  RegisterHost<LayoutColorThemeSuite>(kLayoutColorThemeSuiteImpl);
  RegisterHost<TextColorThemeSuite>(kTextColorThemeSuiteImpl);
  RegisterHost<TableColorThemeSuite>(kTableColorThemeSuiteImpl);
  ClassTable::AddIn(kLayoutTargetClass, {kColorThemeDropperSuiteInterfaceID, kLayoutColorThemeSuiteImpl});
  ClassTable::AddIn(kTextTargetClass, {kColorThemeDropperSuiteInterfaceID, kTextColorThemeSuiteImpl});
  ClassTable::AddIn(kTableTargetClass, {kColorThemeDropperSuiteInterfaceID, kTableColorThemeSuiteImpl});
  DefineScriptedSuiteClasses();
}
