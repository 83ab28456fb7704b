/*
 * Passes install and uninstall to IdleTaskTable; the destructor uninstalls too, so no entry
 * outlives its task.
 */
#include "host/sdk/CIdleTask.h"

#include "host/sdk/runtime/IdleTaskTable.h"

CIdleTask::~CIdleTask() { IdleTaskTable::Uninstall(this); }

void CIdleTask::InstallTask(uint32 delay) { IdleTaskTable::Install(this, delay); }

void CIdleTask::UninstallTask() { IdleTaskTable::Uninstall(this); }
