/*
 * Merges the command's attributes into the store's loaded text attributes in place; if either
 * holder is absent, nothing changes.
 */
#include "eyedropper/EyeDropperRIDXReplaceTextAttrsCmd.h"

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperToolUtils.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IAttributeListData.h"
#include "plugin/ImplementationRegistration.h"

void EyeDropperRIDXReplaceTextAttrsCmd::Do() {
  InterfacePtr<IAttributeListData> replacements(this, kAttributeListDataInterfaceID);
  InterfacePtr<IAttributeListData> loaded =
      EyeDropperToolUtils::QueryStoreEntry<IAttributeListData>(kLoadedTextAttributesTag, kAttributeListDataInterfaceID);
  if (!replacements || !loaded) return;
  // When blue replaces red under class 6913, the loaded 6913 attribute is cleared before the one
  // naming blue is applied.
  loaded->GetList()->ClearOverrides(replacements->GetList());
  loaded->GetList()->ApplyAttributes(replacements->GetList());
}

DEFINE_IMPLEMENTATION(EyeDropperRIDXReplaceTextAttrsCmd, kEyeDropperRIDXReplaceTextAttrsCmdImpl)
