/*
 * Makes a command whose only item is the database's root object, and leaves running it to the
 * caller.
 */
#include "host/sdk/GfxStylesUtils.h"

#include "host/sdk/CmdUtils.h"
#include "host/sdk/IDataBase.h"

ICommand* GfxStylesUtils::CreateAndInitAttrGfxStateCommand(const ClassID& cls, int32, bool16, IDataBase* db) {
  if (!db) return nullptr;
  ICommand* cmd = CmdUtils::CreateCommand(cls);
  if (cmd) cmd->SetItemList(UIDList(UIDRef(db, db->GetRootUID())));
  return cmd;
}
