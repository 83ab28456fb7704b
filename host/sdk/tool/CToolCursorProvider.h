// CCursorProvider, CToolCursorProvider: the host's cursor provider bases.
// CToolCursorProvider::GetCursor answers the arrow outside any view or
// outside the view's frame, and kToolDecidesCursorID inside it: there the
// tool's provider chooses. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/HostSdkApi.h"
#include "host/sdk/tool/ICursorProvider.h"

class HOST_SDK_API CCursorProvider : public CNxUnknown<ICursorProvider> {
 public:
  using CNxUnknown::CNxUnknown;
  // The arrow.
  CursorSpec GetCursor(IControlView* view, const tagPOINT& windowPoint, uint32 modifiers) override;
  bool16 IsCursorOptionA() const override { return kFalse; }
  bool16 IsCursorOptionB() const override { return kFalse; }
};

class HOST_SDK_API CToolCursorProvider : public CCursorProvider {
 public:
  using CCursorProvider::CCursorProvider;
  CursorSpec GetCursor(IControlView* view, const tagPOINT& windowPoint, uint32 modifiers) override;
};

// The host's arrow cursor.
HOST_SDK_API CursorSpec ArrowCursor();
