/*
 * Decides whether graphic changes go to the graphic state and, if so, applies them through host
 * commands. SetUpTarget records its decision as a number on the data boss, and both apply methods
 * read it back from there, so it must run first with the same data boss. The suite keeps no
 * decision of its own. The database for the changes comes from the selection target at the time of
 * each call.
 */
#include "eyedropper/EyeGraphicTargetSuite.h"

#include <memory>

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/IEyeGraphicStateTargetData.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/GfxStylesUtils.h"
#include "host/sdk/IGraphicApplyUtils.h"
#include "host/sdk/IGraphicStateCmdData.h"
#include "host/sdk/IGraphicStateData.h"
#include "host/sdk/IGraphicStateTargets.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/PersistUtils.h"
#include "plugin/ImplementationRegistration.h"

namespace {

// Both values differ from the 0 a fresh data boss holds, so an undecided target is not taken for a
// graphic-state one.
constexpr uint32 kNotGraphicStateTarget = 1;
constexpr uint32 kGraphicStateTarget = 2;

// Whether the item takes graphic attributes; an item without the test does not.
bool TakesGraphicAttributes(INxUnknown* item) {
  InterfacePtr<IGraphicItemTest> test(item, kGraphicItemTestInterfaceID);
  return test && test->TakesGraphicAttributes();
}

}  // namespace

EyeGraphicTargetSuite::EyeGraphicTargetSuite(INxUnknown* boss) : CNxUnknown<IEyeGraphicTargetSuite>(boss) {}

// Starts from type 2, which stands when the selection cannot target the value. When it can, the
// type stays 2 only if at least one listed item takes graphic attributes; a missing or emptied
// list gives 1.
void EyeGraphicTargetSuite::SetUpTarget(INxUnknown* dataBoss, uint32 value) {
  uint32 type = kGraphicStateTarget;
  InterfacePtr<ISelectionTarget> target(fBoss, kSelectionTargetInterfaceID);
  if (target && target->CanTarget(value)) {
    InterfacePtr<ISelectionItemList> items(fBoss, kSelectionItemListInterfaceID);
    std::unique_ptr<TqVector<INxUnknown*>> list(items ? items->CreateItemList(0, value) : nullptr);
    if (list) {
      // Runs from the back so that an erase moves only items already examined. The test comes
      // before the decrement, so an empty list never enters the loop.
      for (std::size_t i = list->size(); i-- > 0;) {
        if (!TakesGraphicAttributes((*list)[i])) list->erase(list->begin() + i);
      }
    }
    type = list && !list->empty() ? kGraphicStateTarget : kNotGraphicStateTarget;
  }
  InterfacePtr<IEyeGraphicStateTargetData> data(dataBoss, kEyeGraphicStateTargetDataInterfaceID);
  if (data) data->SetTargetType(type);
}

// A missing data interface counts as no, as does any type other than 2.
bool EyeGraphicTargetSuite::TargetsGraphicState(INxUnknown* dataBoss) {
  InterfacePtr<IEyeGraphicStateTargetData> data(dataBoss, kEyeGraphicStateTargetDataInterfaceID);
  return data && data->GetTargetType() == kGraphicStateTarget;
}

IDataBase* EyeGraphicTargetSuite::TargetDataBase() const {
  InterfacePtr<ISelectionTarget> target(fBoss, kSelectionTargetInterfaceID);
  return target ? target->GetTargetDataBase() : nullptr;
}

void EyeGraphicTargetSuite::ApplyGraphicAttributes(INxUnknown* dataBoss, IGraphicStyleAttributeBossList* list) {
  // Both checks come before the command is created, so a refused call leaves nothing to process.
  if (list == nullptr || !TargetsGraphicState(dataBoss)) return;
  InterfacePtr<ICommand> cmd(
      GfxStylesUtils::CreateAndInitAttrGfxStateCommand(kApplyGfxStateAttrsCmdClass, 1, kFalse, TargetDataBase()));
  InterfacePtr<IApplyGfxStateAttrsCmdData> data(cmd.get(), kApplyGfxStateAttrsCmdDataInterfaceID);
  if (!data) return;
  data->Set(list, list->GetAttributeCount(), kTrue);
  CmdUtils::ProcessCommand(cmd.get());
}

void EyeGraphicTargetSuite::ApplyAttributeUID(INxUnknown* dataBoss, const ClassID* attributeClass,
                                              const UID* value, bool16 flag) {
  // The value is compared only after the null checks, since it is read through the pointer.
  if (attributeClass == nullptr || value == nullptr || *value == kInvalidUID) return;
  if (!TargetsGraphicState(dataBoss)) return;
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kApplyAttributeUIDCmdClass));
  IDataBase* db = TargetDataBase();
  InterfacePtr<IApplyAttributeUIDCmdData> attribute(cmd.get(), kApplyAttributeUIDCmdDataInterfaceID);
  InterfacePtr<IGfxStateTargetCmdData> target(cmd.get(), kGfxStateTargetCmdDataInterfaceID);
  InterfacePtr<IGraphicApplyUtils> utils(
      static_cast<IGraphicApplyUtils*>(UtilsBoss::QueryUtils(kGraphicApplyUtilsInterfaceID)));
  // All three interfaces are needed to fill the command, so it is not processed when one is
  // missing.
  if (!attribute || !target || !utils) return;
  InterfacePtr<INxUnknown> graphicState(utils->QueryGraphicStateObject(db, kPersistInterfaceID));
  // Names the graphic state by its database and UID. The attribute value below is paired with the
  // same database, so its UID must belong there.
  target->Set(db, GetUID(graphicState.get()));
  target->Set(kTrue, kFalse);
  attribute->Set(*attributeClass, UIDRef(db, *value), flag, kFalse);
  CmdUtils::ProcessCommand(cmd.get());
}

DEFINE_IMPLEMENTATION(EyeGraphicTargetSuite, kEyeGraphicTargetSuiteImpl)
