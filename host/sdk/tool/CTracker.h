// CTracker: the host's tracker base. BeginTracking initialises from the event
// (view, start point); HandleContinueTracking turns window points into
// pasteboard points and calls ContinueTracking with whether the point moved.
// The other operations do nothing of their own but answer as a gesture that
// goes on. Subclasses call the base where they run the base's part. Main thread.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/HostSdkApi.h"
#include "host/sdk/tool/ITracker.h"

class IControlView;

class HOST_SDK_API CTracker : public CNxUnknown<ITracker> {
 public:
  explicit CTracker(INxUnknown* boss);
  ~CTracker() override;

  // Initialize, then kTrue when the event has a view.
  bool16 BeginTracking(IEvent* event) override;
  void HandleContinueTracking(const tagPOINT& windowPoint) override;
  void ContinueTracking(const NxPoint&, bool16) override {}
  bool16 EndTracking(IEvent* event) override;
  void AbortTracking(IEvent*) override {}
  // Answers after.
  NxPoint AutoScroll(const NxPoint& before, const NxPoint& after) override;

  // Takes the event's view (held until the tracker goes) and its point as the
  // start point; may run again (after the view's current spread changed).
  void Initialize(IEvent* event);
  // A screen point in the pasteboard coordinates of the tracker's view.
  NxPoint GlobalToPasteboard(const tagPOINT& globalPoint) const;
  // A window point of the view in its pasteboard coordinates.
  NxPoint WindowToPasteboard(const tagPOINT& windowPoint) const;
  // Not AddRef'd; nil before Initialize.
  IControlView* GetControlView() const { return fView; }
  // The pasteboard point of the press.
  NxPoint GetStartPoint() const { return fStartPoint; }
  // The pasteboard point last handed to ContinueTracking (the start point at first).
  NxPoint GetCurrentPoint() const { return fCurrentPoint; }

 private:
  IControlView* fView = nullptr;  // one reference
  NxPoint fStartPoint;
  NxPoint fCurrentPoint;
};
