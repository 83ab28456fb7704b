// The widget area of the stand-in host: its classes and implementations
// (defined with the host's), and what it sets up when the host starts (the
// application frame window, the dialog maker, widgets from layouts) and
// takes down when it stops (open dialogs and popups closed, layouts gone,
// test settings back to their defaults). Main thread only.
#pragma once

#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/widget/IWindow.h"

class IDialogMgr;

class WidgetArea {
 public:
  static void DefineClasses();
  static void Start(IDialogMgr* dialogs);
  static void Stop();
};

// kScreenBoundsInterfaceID on the application: the screens a test sets (one
// 1920 x 1080 screen at the origin unless a test says otherwise).
class ScreenBounds final : public CNxUnknown<IScreenBounds> {
 public:
  using CNxUnknown::CNxUnknown;
  tagRECT GetScreenContaining(int32 x, int32 y) const override;
  static void SetScreens(std::vector<tagRECT> screens);
};
