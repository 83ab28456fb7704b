/*
 * Takes the UID to copy from the attribute if one was given, else from the command's item list,
 * and has the session's object copier bring that object into the target. The new UID goes into the
 * item list first and into the attribute last, once it is known to be valid.
 */
#include "eyedropper/ConvertAttributeCmd.h"

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/IConvertAttributeCmdData.h"
#include "host/sdk/ErrorUtils.h"
#include "host/sdk/ISession.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IAttributeUID.h"
#include "host/sdk/attr/IObjectCopier.h"
#include "plugin/ImplementationRegistration.h"

void ConvertAttributeCmd::Do() {
  InterfacePtr<IConvertAttributeCmdData> data(this, kConvertAttributeCmdDataInterfaceID);
  if (!data) return;
  IDataBase* source = data->GetSourceDataBase();
  IDataBase* target = data->GetTargetDataBase();
  InterfacePtr<IObjectCopier> copier(GetExecutionContextSession(), kObjectCopierInterfaceID);
  INxUnknown* given = data->GetAttribute();
  InterfacePtr<IAttributeUID> attribute(given, kAttributeUIDInterfaceID);
  // Something was given but it has no UID interface. Going on would treat it as absent and copy
  // the first item instead.
  if (given && !attribute) {
    ErrorUtils::NxSetGlobalErrorCode(kFailure);
    return;
  }
  // An attribute that refers to nothing has nothing to carry over.
  const UID original = attribute ? attribute->GetUIDValue() : GetItemList().At(0);
  if (original == kInvalidUID) return;

  // A missing copier yields kInvalidUID too and so takes the same failure path.
  const UID copy = copier ? copier->CopyObject(source, original, target, kFalse) : kInvalidUID;
  UIDList items(target);
  items.Append(copy);
  SetItemList(items);
  if (copy == kInvalidUID) {
    ErrorUtils::NxSetGlobalErrorCode(kFailure);
    return;
  }
  if (attribute) attribute->SetUIDValue(copy);
}

DEFINE_IMPLEMENTATION(ConvertAttributeCmd, kConvertAttributeCmdImpl)
