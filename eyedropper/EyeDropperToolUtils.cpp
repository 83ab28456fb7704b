/*
 * Each function asks the host for a utility interface afresh and hands one call on to it, keeping
 * nothing between calls. When the interface can't be had, the result is nil or an empty string, so
 * callers test what they get back and not the session.
 */
#include "eyedropper/EyeDropperToolUtils.h"

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IShortcutUtils.h"
#include "host/sdk/page/ISelectionUtils.h"

namespace EyeDropperToolUtils {

InterfacePtr<IToolBoxUtils> QueryToolBox() { return QueryUtils<IToolBoxUtils>(kToolBoxUtilsInterfaceID); }

InterfacePtr<INxUnknown> QueryTool(const ClassID& toolClass) {
  InterfacePtr<IToolBoxUtils> toolbox = QueryToolBox();
  return InterfacePtr<INxUnknown>(toolbox ? toolbox->QueryTool(toolClass) : nullptr);
}

INxUnknown* QuerySelectionOf(INxUnknown* hitTarget) {
  InterfacePtr<ISelectionUtils> selections = QueryUtils<ISelectionUtils>(kSelectionUtilsInterfaceID);
  // The nil target is caught here, before the host's call.
  return selections && hitTarget ? selections->QuerySelectionOf(hitTarget) : nullptr;
}

NxString ToolShortcutText(const ClassID& toolClass) {
  InterfacePtr<IShortcutUtils> shortcuts = QueryUtils<IShortcutUtils>(kShortcutUtilsInterfaceID);
  return shortcuts ? shortcuts->GetToolShortcutText(toolClass, 0, kFalse) : NxString();
}

}  // namespace EyeDropperToolUtils
