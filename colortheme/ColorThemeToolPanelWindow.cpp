/*
 * Changes the flags a modeless dialog window starts with and gives its system window a shape once
 * it has a frame. Resize lets the base class apply the new size first, because UpdateWindowRegion
 * reads the frame back from the window.
 */
#include "colortheme/ColorThemeToolPanelWindow.h"

#include "colortheme/ColorThemePanelGeometry.h"
#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemePanelSupport.h"
#include "host/sdk/widget/WidgetDrawing.h"
#include "plugin/ImplementationRegistration.h"
#include "win32/User32.h"

void ColorThemeToolPanelWindow::InitWindow(uint32 flags) {
  // kPanelWindowFlags does not contain the dropped bit, so it stays off: 0x801 becomes 0x1 and
  // then 0xF7F5.
  KwModelessDialogWindow::InitWindow((flags & ~kDroppedWindowFlag) | kPanelWindowFlags);
}

void ColorThemeToolPanelWindow::CloseWindow() {
  // Done before the base call, while the system window can still be asked for its parent.
  if (HWND window = GetSysWindow())
    if (HWND parent = GetParent(window)) UpdateWindow(parent);
  KwModelessDialogWindow::CloseWindow();
}

void ColorThemeToolPanelWindow::Resize(int32 width, int32 height) {
  KwModelessDialogWindow::Resize(width, height);
  UpdateWindowRegion();
}

void ColorThemeToolPanelWindow::SetVisible(int32 visibleState, bool16 activate) {
  PreventHandlingPreKeyboardEvents(kTrue);
  KwModelessDialogWindow::SetVisible(visibleState, activate);
}

void ColorThemeToolPanelWindow::UpdateWindowRegion() {
  const tagRECT frame = GetFrameBBox();
  if (frame.left == frame.right && frame.top == frame.bottom) return;
  HWND window = GetSysWindow();
  // GetWindowRgn copies into a region that must already exist; this one is scratch and is deleted
  // below.
  HRGN current = CreateRectRgn(0, 0, 0, 0);
  // Below SIMPLEREGION: an error or nothing, so the window has no shape yet.
  if (GetWindowRgn(window, current) < SIMPLEREGION) {
    InterfacePtr<IWidgetDrawingUtils> drawing =
        ColorThemePanelSupport::QueryUtils<IWidgetDrawingUtils>(kWidgetDrawingUtilsInterfaceID);
    const NxReal scale = drawing ? drawing->GetInterfaceScaleFactor(0) : 1.0;
    // Once SetWindowRgn succeeds the system owns the shape, so it must not be deleted here.
    if (HRGN shape = ColorThemePanelGeometry::MakePanelRegion(frame, scale)) SetWindowRgn(window, shape, FALSE);
  }
  DeleteObject(current);
}

DEFINE_PERSIST_IMPLEMENTATION(ColorThemeToolPanelWindow, kColorThemeToolPanelWindowImpl)
