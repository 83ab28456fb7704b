/*
 * Carries out two commands that each append one entry to an IGraphicStateData object. A command
 * finds its parameters through data interfaces on its own boss, resolves the target object, and
 * sets the global error code to kFailure when either step comes up empty, leaving the state
 * untouched.
 */
#include "host/app/commands/GraphicStateCommands.h"

#include "host/sdk/ErrorUtils.h"
#include "host/sdk/IGraphicApplyUtils.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"

// Copies the list, so the caller's may go once this returns; null leaves an empty list even if
// count is above zero.
void ApplyGfxStateAttrsCmdData::Set(const IGraphicStyleAttributeBossList* list, int32 count, bool16 flag) {
  fList.Clear();
  if (list) fList = *list;
  fCount = count;
  fFlag = flag;
}

void ApplyGfxStateAttrsCmd::Do() {
  InterfacePtr<IApplyGfxStateAttrsCmdData> data(this, kApplyGfxStateAttrsCmdDataInterfaceID);
  InterfacePtr<IGraphicApplyUtils> utils(
      static_cast<IGraphicApplyUtils*>(UtilsBoss::QueryUtils(kGraphicApplyUtilsInterfaceID)));
  IDataBase* db = GetItemList().GetDataBase();
  InterfacePtr<IGraphicStateData> state(
      utils && db ? static_cast<IGraphicStateData*>(utils->QueryGraphicStateObject(db, kGraphicStateDataInterfaceID))
                  : nullptr);
  if (!data || !state) {
    ErrorUtils::NxSetGlobalErrorCode(kFailure);
    return;
  }
  const auto* given = static_cast<const ApplyGfxStateAttrsCmdData*>(data.get());
  CAttributeBossList applied;
  // Both limits apply: count 1 on a list of two takes the first, count 5 takes both.
  for (int32 i = 0; i < given->fCount && i < given->fList.GetAttributeCount(); ++i)
    applied.AddAttribute(given->fList.GetAttributeAt(i));
  state->AddAppliedList(applied);
}

void ApplyAttributeUIDCmd::Do() {
  InterfacePtr<IApplyAttributeUIDCmdData> data(this, kApplyAttributeUIDCmdDataInterfaceID);
  InterfacePtr<IGfxStateTargetCmdData> target(this, kGfxStateTargetCmdDataInterfaceID);
  if (!data || !target) {
    ErrorUtils::NxSetGlobalErrorCode(kFailure);
    return;
  }
  const auto* where = static_cast<const GfxStateTargetCmdData*>(target.get());
  IDataBase* db = where->fTarget.GetDataBase();
  InterfacePtr<IGraphicStateData> state(
      db ? static_cast<IGraphicStateData*>(db->Instantiate(where->fTarget.GetUID(), kGraphicStateDataInterfaceID))
         : nullptr);
  if (!state) {
    ErrorUtils::NxSetGlobalErrorCode(kFailure);
    return;
  }
  // Works on a copy, since the two options come from the target data.
  AppliedAttributeUID applied = static_cast<const ApplyAttributeUIDCmdData*>(data.get())->fApplied;
  applied.firstOption = where->fFirst;
  applied.secondOption = where->fSecond;
  state->AddAppliedUID(applied);
}
