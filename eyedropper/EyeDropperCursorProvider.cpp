/*
 * Chooses the eyedropper's cursor in stages, each able to end the search. The base provider comes
 * first, and its answer stands unless it leaves the choice to the tool. The attribute store and
 * the modifier keys then decide between picking up and applying. Only when applying is the item
 * under the pointer hit-tested and its suite asked for a cursor of its own.
 */
#include "eyedropper/EyeDropperCursorProvider.h"

#include "colortheme/ColorThemeIDs.h"
#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperToolUtils.h"
#include "eyedropper/IEyeDropperSuite.h"
#include "host/sdk/page/ILayoutUIUtils.h"
#include "host/sdk/tool/IEvent.h"
#include "plugin/HitTest.h"
#include "plugin/ImplementationRegistration.h"

namespace {

// The cursor a suite asks for over what lies under the window point of the
// front view; false when there is none.
bool16 SuiteCursor(const tagPOINT& windowPoint, uint32 shift, CursorSpec& spec) {
  InterfacePtr<ILayoutUIUtils> layout =
      EyeDropperToolUtils::QueryUtils<ILayoutUIUtils>(kLayoutUIUtilsInterfaceID);
  InterfacePtr<IControlView> front(layout ? layout->QueryFrontView() : nullptr);
  if (!front) return kFalse;
  const NxPoint point = layout->WindowToPasteboard(
      front.get(), NxPoint(static_cast<NxReal>(windowPoint.x), static_cast<NxReal>(windowPoint.y)));
  ClassID hitClass = kInvalidClass;
  // The hit test also fills in hitClass, which the suite receives below. The target is held until
  // the suite has answered, then released.
  INxUnknown* target = QueryHitTarget(front.get(), point, false, hitClass);
  InterfacePtr<INxUnknown> selection(EyeDropperToolUtils::QuerySelectionOf(target));
  InterfacePtr<IEyeDropperSuite> suite(selection, kEyeDropperSuiteInterfaceID);
  spec = CursorSpec(kToolDecidesCursorID, kEyeDropperPluginID);
  const bool16 answered = suite ? suite->GetCursor(spec, static_cast<bool16>(shift), &hitClass) : kFalse;
  ReleaseHitTarget(target);
  return answered;
}

}  // namespace

CursorSpec EyeDropperCursorProvider::GetCursor(IControlView* view, const tagPOINT& windowPoint, uint32 modifiers) {
  const CursorSpec base = CToolCursorProvider::GetCursor(view, windowPoint, modifiers);
  if (base.cursorID != kToolDecidesCursorID) return base;
  const uint32 shift = modifiers & kShiftModifier;
  int32 id = shift ? kEyeDropperPickupShiftCursor : kEyeDropperPickupCursor;
  InterfacePtr<IGenericAttributes> store(QueryEyeDropperToolAttributes());
  // Fewer than two entries do not count as a pick-up: one entry gives cursor 128, two give 129,
  // and Alt brings 128 back.
  if (store && store->GetCount() >= 2 && !(modifiers & kOptionAltModifier)) {
    id = shift ? kEyeDropperApplyShiftCursor : kEyeDropperApplyCursor;
    CursorSpec own;
    if (SuiteCursor(windowPoint, shift, own)) return own;
  }
  return CursorSpec(id, kEyeDropperPluginID);
}

DEFINE_IMPLEMENTATION(EyeDropperCursorProvider, kEyeDropperCursorProviderImpl)
