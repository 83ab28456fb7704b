/*
 * Swaps one UID in the store's loaded style list by setting an edited copy, and does nothing when
 * the replacing reference, the store entry or its list is absent.
 */
#include "eyedropper/EyeDropperRIDXReplaceStyleCmd.h"

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperToolUtils.h"
#include "host/sdk/IBoolData.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IUIDListData.h"
#include "host/sdk/attr/IUIDRefData.h"
#include "plugin/ImplementationRegistration.h"

void EyeDropperRIDXReplaceStyleCmd::Do() {
  InterfacePtr<IUIDRefData> replacing(this, kUIDRefDataInterfaceID);
  InterfacePtr<IUIDListData> loaded = EyeDropperToolUtils::QueryStoreEntry<IUIDListData>(kLoadedStyleTag, kUIDListDataInterfaceID);
  if (!replacing || !loaded || !loaded->GetList()) return;
  InterfacePtr<IBoolData> second(this, kBoolDataInterfaceID);
  // Absent bool data counts as false and picks index 0, the character style; true picks 1, the
  // paragraph style.
  const int32 index = second && second->GetBool() ? 1 : 0;
  auto* copy = new UIDList(*loaded->GetList());
  copy->Replace(index, replacing->GetRef().GetUID());
  loaded->Set(copy);
}

DEFINE_IMPLEMENTATION(EyeDropperRIDXReplaceStyleCmd, kEyeDropperRIDXReplaceStyleCmdImpl)
