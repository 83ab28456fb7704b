// The host's own tool (kHostToolClass, 118873), active when the host starts:
// a tool whose gesture drags a marquee across the view and selects nothing;
// its tracker records each call in ToolRecords::HostToolGestures. Its cursor
// is kHostToolCursorID over a view, the arrow elsewhere. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/tool/CTool.h"
#include "host/sdk/tool/CToolCursorProvider.h"
#include "host/sdk/tool/CTracker.h"
#include "host/sdk/tool/ITrackerRegister.h"

constexpr int32 kHostToolCursorID = 2;

class HostTool final : public CTool {
 public:
  explicit HostTool(INxUnknown* boss) : CTool(boss, 0, kTrue, kFalse) {}
  void Init(uint32 value, const PluginID& plugIn) override;
  uint32 GetToolCode() const override { return 0x73656C54; }  // 'selT'
};

class HostToolTracker final : public CTracker {
 public:
  using CTracker::CTracker;
  ~HostToolTracker() override;

  bool16 BeginTracking(IEvent* event) override;
  void ContinueTracking(const NxPoint& point, bool16 moved) override;
  bool16 EndTracking(IEvent* event) override;
  void AbortTracking(IEvent* event) override;
  NxPoint AutoScroll(const NxPoint& before, const NxPoint& after) override;

 private:
  void Erase();

  NxRect fMarquee;
  bool fShown = false;
};

class HostToolCursorProvider final : public CToolCursorProvider {
 public:
  using CToolCursorProvider::CToolCursorProvider;
  CursorSpec GetCursor(IControlView* view, const tagPOINT& windowPoint, uint32 modifiers) override;
};

class HostToolTrackerRegister final : public CNxUnknown<ITrackerRegister> {
 public:
  using CNxUnknown::CNxUnknown;
  bool16 Register(ITrackerFactory* factory) override;
};
