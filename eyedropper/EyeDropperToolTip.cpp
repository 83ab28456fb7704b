/*
 * Combines the name of the tool on this boss with the shortcut text found for its class.
 */
#include "eyedropper/EyeDropperToolTip.h"

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperToolUtils.h"
#include "host/sdk/tool/ITool.h"
#include "host/sdk/tool/ToolIDs.h"
#include "plugin/ImplementationRegistration.h"

NxString EyeDropperToolTip::GetTipText(const NxPoint&) {
  InterfacePtr<ITool> tool(fBoss, kToolInterfaceID);
  if (!tool) return NxString();
  // ^1 and ^2 are placeholders: "Eyedropper Tool" with shortcut "I" gives "Eyedropper Tool (I)".
  NxString format("^1 (^2)");
  format.Translate();
  NxString name = tool->GetName();
  name.Translate();
  const NxString shortcut = EyeDropperToolUtils::ToolShortcutText(kEyeDropperToolClass);
  // Returning the bare name avoids a tip that ends in empty parentheses.
  if (shortcut.IsEmpty()) return name;
  format.ReplaceStringParameters(&name, &shortcut, &kNullString, &kNullString, &kNullString, &kNullString,
                                 &kNullString);
  return format;
}

DEFINE_IMPLEMENTATION(EyeDropperToolTip, kEyeDropperToolTipImpl)
