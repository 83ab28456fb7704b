/*
 * Chooses the cursor in stages, leaving as soon as the answer is known. The base class speaks
 * first, then the theme state and keys; the hit test matters only to the apply cursors. Those
 * carry DrawThemeColorCursor as a callback, and the global gApplyStrokeCursorFlag is set for it
 * before the cursor is returned.
 */
#include "colortheme/ColorThemeToolCursorProvider.h"

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ColorThemeToolUtils.h"
#include "colortheme/DrawThemeColorCursor.h"
#include "colortheme/IColorThemeAppData.h"
#include "colortheme/IColorThemeDropperSuite.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/page/ILayoutUIUtils.h"
#include "host/sdk/tool/KeyState.h"
#include "plugin/HitTest.h"
#include "plugin/ImplementationRegistration.h"
#include "plugin/PlugInIDs.h"

namespace {

// A cursor without a drawing callback, so no swatch is drawn into it.
CursorSpec Plain(int32 id) { return CursorSpec(id, kEyeDropperPluginID); }

int32 PickCursor(bool16 shift, bool16 directAdd) {
  if (shift) return directAdd ? kColorThemePickShiftDirectAddCursor : kColorThemePickShiftCursor;
  return directAdd ? kColorThemePickDirectAddCursor : kColorThemePickCursor;
}

}  // namespace

CursorSpec ColorThemeToolCursorProvider::GetCursor(IControlView* view, const tagPOINT& windowPoint, uint32 modifiers) {
  const CursorSpec base = CToolCursorProvider::GetCursor(view, windowPoint, modifiers);
  // Any other ID means the base class has already decided, and that cursor is passed on unchanged.
  if (base.cursorID != kToolDecidesCursorID) return base;
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  if (!state) return Plain(kColorThemePickCursor);
  const bool16 directAdd = state->GetDirectAdd();
  const bool apply = state->GetToolMode() == kColorThemeModeApply;
  const bool16 alt = IsOptionAltKeyPressed();
  // Shift needs no target, so it is settled before the hit test. Holding Alt as well turns apply
  // mode back to the pick cursors: apply with Shift and Alt and no direct add gives
  // kColorThemePickShiftCursor.
  if (IsShiftKeyPressed()) {
    if (apply && !alt) return Plain(kEyeDropperApplyShiftCursor);
    return Plain(PickCursor(kTrue, directAdd));
  }

  InterfacePtr<ILayoutUIUtils> layout(static_cast<ILayoutUIUtils*>(UtilsBoss::QueryUtils(kLayoutUIUtilsInterfaceID)));
  const NxPoint windowAt(windowPoint.x, windowPoint.y);
  // The hit test works in pasteboard coordinates; without the layout utilities the view does the
  // conversion itself.
  const NxPoint point = layout ? layout->WindowToPasteboard(view, windowAt) : view->WindowToPasteboard(windowAt);
  ClassID hitClass = kInvalidClass;
  InterfacePtr<INxUnknown> target(QueryHitTarget(view, point, false, hitClass));
  if (!apply || alt) return Plain(PickCursor(kFalse, directAdd));

  CursorSpec cursor(target && hitClass == kTextTargetClass ? kColorThemeApplyTextCursor : kColorThemeApplyCursor,
                    kEyeDropperPluginID, &DrawThemeColorCursor, 1);
  // A target without a selection or suite takes the fill form, as no target does.
  InterfacePtr<INxUnknown> selection(ColorThemeToolUtils::QuerySelectionOf(target.get()));
  InterfacePtr<IColorThemeDropperSuite> suite(selection, kColorThemeDropperSuiteInterfaceID);
  // Written in both directions, so a 1 left by an earlier stroke target does not linger when the
  // pointer moves on to text.
  gApplyStrokeCursorFlag = suite && suite->CanApplyStroke(point) ? 1 : 0;
  return cursor;
}

DEFINE_IMPLEMENTATION(ColorThemeToolCursorProvider, kColorThemeToolCursorProviderImpl)
