// Widget event handling and tips. kEventHandlerInterfaceID on a widget's
// boss: the host hands mouse events to it; an answer of kTrue means handled
// (the host's own handling of the widget class does not run). kTipInterfaceID:
// the text the host shows when the pointer rests on the widget. Main thread.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/NxPoint.h"
#include "host/sdk/NxString.h"
#include "host/sdk/widget/WidgetIDs.h"

class IEvent;

class IEventHandler : public INxUnknown {
 public:
  virtual bool16 LButtonDn(IEvent* event) = 0;
  virtual bool16 LButtonUp(IEvent* event) = 0;
  virtual bool16 MouseMove(IEvent* event) = 0;
};

// Base of a widget's handler: nothing handled, so the widget class's own
// behaviour (a button's press, a check box's toggle) runs.
class KwHostedWidgetEH : public CNxUnknown<IEventHandler> {
 public:
  explicit KwHostedWidgetEH(INxUnknown* boss) : CNxUnknown<IEventHandler>(boss) {}
  bool16 LButtonDn(IEvent*) override { return kFalse; }
  bool16 LButtonUp(IEvent*) override { return kFalse; }
  bool16 MouseMove(IEvent*) override { return kFalse; }
};

// Base of a tree row's handler: the host selects the row's node on a click
// it is left to handle.
class TreeNodeEventHandler : public KwHostedWidgetEH {
 public:
  using KwHostedWidgetEH::KwHostedWidgetEH;
};

class ITip : public INxUnknown {
 public:
  // mouse: the pointer in the widget's local coordinates.
  virtual NxString GetTipText(const NxPoint& mouse) = 0;
  // kTrue: the host asks again as the pointer moves.
  virtual bool16 UpdateToolTipOnMouseMove() = 0;
};

class AbstractTip : public CNxUnknown<ITip> {
 public:
  explicit AbstractTip(INxUnknown* boss) : CNxUnknown<ITip>(boss) {}
  bool16 UpdateToolTipOnMouseMove() override { return kFalse; }
};
