// HostEvent: the IEvent the host makes for one input event and hands to the
// watchers and the tracker; it lives on the host's stack for the dispatch.
#pragma once

#include "host/sdk/tool/IEvent.h"

class HostEvent final : public IEvent {
 public:
  HostEvent(int32 type, IControlView* view, const tagPOINT& windowPoint, uint32 modifiers,
            VirtualKey key = kVirtualNullKey);

  int32 GetType() const override { return fType; }
  tagPOINT GlobalWhere() const override { return fGlobal; }
  tagPOINT WindowWhere() const override { return fWindow; }
  IControlView* GetView() const override { return fView; }
  VirtualKey GetVirtualKey() const override { return fKey; }
  uint32 GetModifiers() const override { return fModifiers; }
  int32 GetEventHandledState() const override { return fHandled; }
  void SetEventHandledState(int32 state) override { fHandled = state; }

 private:
  int32 fType;
  IControlView* fView;  // unowned, alive for the dispatch
  tagPOINT fWindow;
  tagPOINT fGlobal;
  uint32 fModifiers;
  VirtualKey fKey;
  int32 fHandled = kEventNotHandled;
};
