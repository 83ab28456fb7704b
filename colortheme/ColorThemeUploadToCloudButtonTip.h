// ColorThemeUploadToCloudButtonTip: the tip of the panel's upload button; it says so while an
// upload runs. Main thread only.
#pragma once

#include "host/sdk/widget/IEventHandler.h"

class ColorThemeUploadToCloudButtonTip : public AbstractTip {
 public:
  explicit ColorThemeUploadToCloudButtonTip(INxUnknown* boss) : AbstractTip(boss) {}
  NxString GetTipText(const NxPoint& mouse) override;
  bool16 UpdateToolTipOnMouseMove() override { return kTrue; }
};
