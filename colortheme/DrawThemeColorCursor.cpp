/*
 * Paints the swatch of the apply cursor through a drawing port the host supplies. The colour comes
 * from the session's state at each call, so the cursor follows the active theme and the selected
 * index. Two thin frames, black and then white, surround either a filled square or a coloured
 * frame, as the stroke flag decides.
 */
#include "colortheme/DrawThemeColorCursor.h"

#include "colortheme/IColorThemeAppData.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/tool/ICursorDrawingUtils.h"

uint32 gApplyStrokeCursorFlag = 0;

namespace {

NxRect Inset(const NxRect& r, NxReal by) { return NxRect(r.left + by, r.top + by, r.right - by, r.bottom - by); }

// Moves the rectangle by half a unit up and left when scaling, without changing its size.
NxRect HalfUnitBack(const NxRect& r, bool16 scale) {
  if (!scale) return r;
  return NxRect(r.left - 0.5, r.top - 0.5, r.right - 0.5, r.bottom - 0.5);
}

}  // namespace

void DrawThemeColorCursor(void* drawingTarget, uint32* firstValue, uint32* secondValue, uint16* outFlag, bool16 scale) {
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  const TqVector<ColorArray> colors =
      state ? state->GetThemeColors(state->GetActiveThemeKind()) : TqVector<ColorArray>();
  const uint32 index = state ? state->GetSelectedColorIndex() : 0;
  *outFlag = 1;
  InterfacePtr<ICursorDrawingUtils> utils(
      static_cast<ICursorDrawingUtils*>(UtilsBoss::QueryUtils(kCursorDrawingUtilsInterfaceID)));
  // Queried before the check for colours, so the zeros stored there have the last word over
  // anything the query writes to the two values.
  InterfacePtr<ICursorDrawingPort> port(
      utils ? utils->QueryDrawingPort(drawingTarget, firstValue, secondValue, 1, scale) : nullptr);
  // An index past the colours (a theme with fewer colours made active) draws
  // as an empty theme would.
  if (colors.empty() || index >= colors.size()) {
    *firstValue = 0;
    *secondValue = 0;
    return;
  }
  if (!port) return;
  const ColorArray& color = colors[index];
  // A component the colour lacks counts as 0.
  const NxReal red = color.size() > 0 ? color[0] : 0.0;
  const NxReal green = color.size() > 1 ? color[1] : 0.0;
  const NxReal blue = color.size() > 2 ? color[2] : 0.0;

  port->Open();
  NxRect r(16, 8, 29, 21);
  port->SetLineWidth(1.0);
  port->SetColor(0, 0, 0);
  port->FrameRect(r);
  r = Inset(r, 1);
  port->SetColor(1, 1, 1);
  port->FrameRect(r);
  r = Inset(r, 1);
  if (!gApplyStrokeCursorFlag) {
    // Two insets have made the rectangle (18, 10, 27, 19). The extra unit makes the fill (18, 10,
    // 28, 20), so secondValue becomes 20, or 40 with scale.
    r.right += 1;
    r.bottom += 1;
    port->SetColor(red, green, blue);
    port->FillRect(HalfUnitBack(r, scale));
  } else {
    const NxRect frame(r.left + 1, r.top + 1, r.right, r.bottom);
    port->SetLineWidth(2.0);
    port->SetColor(red, green, blue);
    port->FrameRect(HalfUnitBack(frame, scale));
    port->SetLineWidth(1.0);
    r = Inset(r, 2);
    port->SetColor(1, 1, 1);
    port->FrameRect(r);
    r = Inset(r, 1);
    port->SetColor(0, 0, 0);
    port->FrameRect(r);
  }
  port->Close();
  const uint32 bottom = static_cast<uint32>(r.bottom);
  *secondValue = scale ? bottom * 2 : bottom;
}
