// IEvent: one input event as the host hands it to a tracker or a watcher. The
// host owns it; it lives for the call it is passed to. Main thread only.
//
// Points: GlobalWhere is on the screen; WindowWhere in the window of the view
// under the pointer (GetView), in whole pixels.
#pragma once

#include "host/sdk/NxTypes.h"
#include "host/sdk/tool/VirtualKey.h"
#include "win32/WinTypes.h"

class IControlView;

// Event types; an event-type mask has bit (1 << type) for each type it takes.
enum : int32 {
  kInvalidEvent = 0,
  kLButtonDn = 1,
  kLButtonUp = 2,
  kMouseMove = 3,
  kMouseDrag = 4,
  kLDoubleClick = 5,
  kKeyDownEvent = 16,
  kKeyUpEvent = 18,
  kKeyRepeatEvent = 22,
};
using EventTypeMask = uint32;
constexpr EventTypeMask EventTypeBit(int32 type) { return EventTypeMask{1} << type; }

// Modifier-state bits (IEvent::GetModifiers, the cursor providers' argument).
enum : uint32 {
  kShiftModifier = 0x2,
  kCommandModifier = 0x4,
  kOptionAltModifier = 0x8,
};

// Handled states: a watcher or tracker that consumed the event sets kEventHandled.
enum : int32 {
  kEventNotHandled = 0,
  kEventHandled = 2,
};

class IEvent {
 public:
  virtual int32 GetType() const = 0;
  virtual tagPOINT GlobalWhere() const = 0;
  virtual tagPOINT WindowWhere() const = 0;
  // The view the event happened in, not AddRef'd; nil outside any view.
  virtual IControlView* GetView() const = 0;
  // The key of a key event; kVirtualNullKey otherwise.
  virtual VirtualKey GetVirtualKey() const = 0;
  // The modifier keys held when the event happened.
  virtual uint32 GetModifiers() const = 0;
  bool16 ShiftKeyDown() const { return (GetModifiers() & kShiftModifier) ? kTrue : kFalse; }
  bool16 CmdKeyDown() const { return (GetModifiers() & kCommandModifier) ? kTrue : kFalse; }
  bool16 OptionAltKeyDown() const { return (GetModifiers() & kOptionAltModifier) ? kTrue : kFalse; }
  virtual int32 GetEventHandledState() const = 0;
  virtual void SetEventHandledState(int32 state) = 0;

 protected:
  ~IEvent() = default;
};
