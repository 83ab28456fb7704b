// Windows: IWindow on a window's boss (a dialog's, a popup's), with the
// system window (win32 HWND) behind it; KwWindow and KwModelessDialogWindow,
// the bases a module's window class derives from; the screens. Main thread.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/HostSdkApi.h"
#include "host/sdk/NxString.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/widget/WidgetIDs.h"
#include "win32/Gdi32.h"

class INxStream;

class IWindow : public INxUnknown {
 public:
  // Visible states.
  static constexpr int32 kHidden = 0;
  static constexpr int32 kShown = 5;

  virtual void InitWindow(uint32 flags) = 0;
  virtual void CloseWindow() = 0;
  virtual void SetContentBBox(const tagRECT& box) = 0;
  // Height of the title bar in points while shown.
  virtual int32 GetTitleBarHeight() const = 0;
  virtual int32 GetBorderWidth() const = 0;
  virtual void Resize(int32 width, int32 height) = 0;
  virtual void SetVisible(int32 visibleState, bool16 activate) = 0;
  virtual int32 GetVisible() const = 0;
  virtual bool16 IsVisible() const = 0;
  virtual bool16 IsRolledUp() const = 0;
  virtual bool16 CanRollUp() const = 0;
  virtual void SystemScroll(int32 dx, int32 dy) = 0;
  virtual uint32 GetWindowExStyle() const = 0;
  virtual bool16 IsFloating() const = 0;
  virtual int32 GetWindowLayer() const = 0;
  virtual void PreventHandlingPreKeyboardEvents(bool16 prevent) = 0;
  // Top-left corner in global coordinates.
  virtual void SetPosition(int32 left, int32 top, bool16 invalidate) = 0;
  // The window's frame in global coordinates.
  virtual tagRECT GetFrameBBox() const = 0;
  virtual void BringToFront() = 0;
  virtual HWND GetSysWindow() const = 0;
  // The widget that opened the window (a popup's button); AddRef'd, may be nil.
  virtual IControlView* QueryOwnerWidget() const = 0;
  virtual void ReadWrite(INxStream* stream, const ImplementationID& implID) = 0;
};

// The host's window: a system window (child of the application's frame
// window) made by InitWindow and destroyed by CloseWindow, position, size,
// visibility. Persistent fields: a window value, the title, the frame box, a
// second value.
class HOST_SDK_API KwWindow : public CNxUnknown<IWindow> {
 public:
  explicit KwWindow(INxUnknown* boss) : CNxUnknown<IWindow>(boss) {}
  ~KwWindow() override;

  void InitWindow(uint32 flags) override;
  void CloseWindow() override;
  void SetContentBBox(const tagRECT& box) override { fBox = box; }
  int32 GetTitleBarHeight() const override { return 0; }
  int32 GetBorderWidth() const override { return 1; }
  void Resize(int32 width, int32 height) override;
  void SetVisible(int32 visibleState, bool16 activate) override;
  int32 GetVisible() const override { return fVisible; }
  bool16 IsVisible() const override { return fVisible != kHidden ? kTrue : kFalse; }
  bool16 IsRolledUp() const override { return kFalse; }
  bool16 CanRollUp() const override { return kFalse; }
  void SystemScroll(int32, int32) override {}
  uint32 GetWindowExStyle() const override { return 0; }
  bool16 IsFloating() const override { return kFalse; }
  int32 GetWindowLayer() const override { return 0; }
  void PreventHandlingPreKeyboardEvents(bool16 prevent) override { fPreventPreKeys = prevent != kFalse; }
  void SetPosition(int32 left, int32 top, bool16 invalidate) override;
  tagRECT GetFrameBBox() const override { return fBox; }
  void BringToFront() override;
  HWND GetSysWindow() const override { return fWindow; }
  IControlView* QueryOwnerWidget() const override;
  void ReadWrite(INxStream* stream, const ImplementationID& implID) override;

  // Host side.
  uint32 GetFlags() const { return fFlags; }
  bool PreventsPreKeyboardEvents() const { return fPreventPreKeys; }
  void SetOwnerWidget(IControlView* owner) { fOwner = owner; }
  int32 GetFrontCount() const { return fFrontCount; }

 protected:
  // The persistent fields, for a subclass's own ReadWrite.
  uint32 fValue1 = 0;
  NxString fTitle;
  tagRECT fBox{0, 0, 0, 0};
  uint32 fValue2 = 0;

 private:
  HWND fWindow = nullptr;
  uint32 fFlags = 0;
  int32 fVisible = kHidden;
  int32 fFrontCount = 0;
  bool fPreventPreKeys = false;
  IControlView* fOwner = nullptr;  // not counted; the owner outlives its popup
};

// A modeless dialog's window; Resize keeps the frame's top-left corner.
class HOST_SDK_API KwModelessDialogWindow : public KwWindow {
 public:
  using KwWindow::KwWindow;
};

// kScreenBoundsInterfaceID, on the application.
class IScreenBounds : public INxUnknown {
 public:
  // The screen holding the point (the main screen when none does).
  virtual tagRECT GetScreenContaining(int32 x, int32 y) const = 0;
};
