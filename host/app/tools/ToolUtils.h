// The tool area's small services: key routing (utilities), the marquee
// (utilities, 1664, recorded in ToolRecords) and the application update (on
// the application, counted in ToolRecords). Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/tool/IApplicationUpdate.h"
#include "host/sdk/tool/IKeyRoutingUtils.h"
#include "host/sdk/tool/IMarqueeUtils.h"

class KeyRoutingUtils final : public CNxUnknown<IKeyRoutingUtils> {
 public:
  using CNxUnknown::CNxUnknown;
  bool16 IsKeyForActiveTool() const override { return fTextFocus ? kFalse : kTrue; }
  // Host side: a text field or text edit has the keyboard focus.
  void SetTextFocus(bool focus) { fTextFocus = focus; }

 private:
  bool fTextFocus = false;
};

class MarqueeUtils final : public CNxUnknown<IMarqueeUtils> {
 public:
  using CNxUnknown::CNxUnknown;
  void DrawMarquee(IControlView* view, const NxRect& rect, bool16 draw) const override;
};

class ApplicationUpdate final : public CNxUnknown<IApplicationUpdate> {
 public:
  using CNxUnknown::CNxUnknown;
  void UpdateApplication() override;
};
