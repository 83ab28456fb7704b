// ColorThemeToolPanelWindow: the colour theme panel's window (class 0xBA36,
// made by the dialog manager from layout 3007): a floating tool window
// without the host's dialog frame, rounded on the left and square on the
// right (the region is made at the first resize that gives it a size and
// kept by the system window), parent repainted when it closes. Persistent
// through the host window's ReadWrite, which writes every field it reads
// (the frame box included), so a stored panel window reads back. Main thread only.
#pragma once

#include "host/sdk/widget/IWindow.h"

class ColorThemeToolPanelWindow : public KwModelessDialogWindow {
 public:
  explicit ColorThemeToolPanelWindow(INxUnknown* boss) : KwModelessDialogWindow(boss) {}
  ~ColorThemeToolPanelWindow() override = default;

  void InitWindow(uint32 flags) override;
  void CloseWindow() override;
  int32 GetTitleBarHeight() const override { return IsVisible() ? 25 : 0; }
  void Resize(int32 width, int32 height) override;
  void SetVisible(int32 visibleState, bool16 activate) override;
  bool16 CanRollUp() const override { return kTrue; }
  bool16 IsFloating() const override { return kTrue; }
  int32 GetWindowLayer() const override { return 2; }

  static constexpr uint32 kPanelWindowFlags = 0xF7F4;
  static constexpr uint32 kDroppedWindowFlag = 0x800;

 private:
  void UpdateWindowRegion();
};
