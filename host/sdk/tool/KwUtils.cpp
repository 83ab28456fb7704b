/*
 * Passes the popup query straight to ToolState and keeps nothing itself.
 */
#include "host/sdk/tool/KwUtils.h"

#include "host/sdk/runtime/ToolState.h"

INxUnknown* kw_utils::GetOpenPopupWindow() { return ToolState::GetOpenPopupWindow(); }
