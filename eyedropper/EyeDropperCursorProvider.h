// EyeDropperCursorProvider: the eyedropper's pointer: the pick-up cursor
// while the store holds less than a pick-up (or with Alt, which forces one),
// else the apply cursor, or the cursor the suite of the target under the
// pointer asks for. Each with its Shift form. Main thread only.
#pragma once

#include "host/sdk/tool/CToolCursorProvider.h"

class EyeDropperCursorProvider : public CToolCursorProvider {
 public:
  using CToolCursorProvider::CToolCursorProvider;
  CursorSpec GetCursor(IControlView* view, const tagPOINT& windowPoint, uint32 modifiers) override;
  bool16 IsCursorOptionA() const override { return kTrue; }
  bool16 IsCursorOptionB() const override { return kTrue; }
};
