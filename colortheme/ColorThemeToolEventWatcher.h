// ColorThemeToolEventWatcher: the colour theme tool's keys while it is
// selected. The direct-add key sets the state's direct-add flag while held
// (not with Cmd/Ctrl); in apply mode the arrows step the selected colour
// (Left, Right) and the active theme (Up, Down); Esc leaves apply mode and
// drops the themes unless a popup is open; Cmd/Ctrl pauses the rollover
// highlight while held. On the tool's boss under kEventWatcherInterfaceID;
// registered with the application's event dispatcher between StartWatching
// and StopWatching. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/tool/IEventWatcher.h"

// The event types the watcher asks for and answers, and those it gives back.
constexpr EventTypeMask kColorThemeKeyEventTypes = 0x450000;
constexpr EventTypeMask kColorThemeStopEventTypes = 0x0FFFFFFE;

// '1' under a locale of the Japanese feature set, 'Q' otherwise.
VirtualKey ColorThemeDirectAddKey();

class ColorThemeToolEventWatcher : public CNxUnknown<IEventWatcher> {
 public:
  explicit ColorThemeToolEventWatcher(INxUnknown* boss) : CNxUnknown<IEventWatcher>(boss) {}

  EventTypeMask WatchEvent(IEvent* event) override;
  // Twice registers once; stopping without a start does nothing.
  void StartWatching() override;
  void StopWatching() override;

 private:
  void KeyDown(IEvent* event);
  void KeyUp(IEvent* event);
  void SetRollover(bool on);
  // Wraps around the active theme's colours; nothing without colours.
  static void StepSelectedColor(bool16 forward);
  // Wraps around the stored themes; nothing with fewer than two.
  static void StepActiveThemeKind(bool16 forward);

  bool16 fWatching = kFalse;
};
