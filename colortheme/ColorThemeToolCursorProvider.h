// ColorThemeToolCursorProvider: the colour theme tool's pointer, chosen from
// the tool mode, the Shift and Alt keys (as the keyboard holds them now),
// the direct-add flag and what lies under the pointer. In apply mode without
// Shift or Alt the cursor carries the swatch of DrawThemeColorCursor, in the
// form the target takes (gApplyStrokeCursorFlag). On the tool's boss; main
// thread only.
#pragma once

#include "host/sdk/tool/CToolCursorProvider.h"

class ColorThemeToolCursorProvider : public CToolCursorProvider {
 public:
  using CToolCursorProvider::CToolCursorProvider;
  CursorSpec GetCursor(IControlView* view, const tagPOINT& windowPoint, uint32 modifiers) override;
  bool16 IsCursorOptionA() const override { return kTrue; }
  bool16 IsCursorOptionB() const override { return kTrue; }
};
