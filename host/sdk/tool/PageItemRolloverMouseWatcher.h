// PageItemRolloverMouseWatcher: the host's rollover highlight: while it is
// watching, the page item under the pointer is highlighted in the view when
// WantsRollover agrees. Subclasses choose the item (GetItemUnderPoint) and
// whether to highlight it (WantsRollover). The item last found is kept in
// fHitItemRef, one for the process. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/HostSdkApi.h"
#include "host/sdk/NxPoint.h"
#include "host/sdk/UID.h"
#include "host/sdk/tool/IMouseWatcher.h"

class HOST_SDK_API PageItemRolloverMouseWatcher : public CNxUnknown<IMouseWatcher> {
 public:
  explicit PageItemRolloverMouseWatcher(INxUnknown* boss);
  ~PageItemRolloverMouseWatcher() override;

  // Register with (and leave) the application's event dispatcher; stopping
  // also takes the highlight away. Twice is once.
  void StartWatching() override;
  void StopWatching() override;
  bool16 IsWatching() const override { return fWatching ? kTrue : kFalse; }
  // Finds the item under the point, keeps it in fHitItemRef and highlights it
  // when WantsRollover answers kTrue (else no item is highlighted).
  void MouseMoved(IControlView* view, const tagPOINT& windowPoint) override;

  // The page item under a pasteboard point of view: none in the base.
  virtual UIDRef GetItemUnderPoint(IControlView* view, const NxPoint& point);
  // Whether fHitItemRef is highlighted: kTrue in the base.
  virtual bool16 WantsRollover();

  // Takes the highlight away from the views (it comes back at the next move).
  static void DoInvalidateRollover();
  // Forgets fHitItemRef.
  static void ClearCache();

  static UIDRef fHitItemRef;

 private:
  bool fWatching = false;
};
