#include "host/app/tools/ToolClasses.h"

#include "host/app/tools/ToolBoxUtils.h"
#include "host/app/tools/ToolImplementationIDs.h"
#include "host/app/tools/ToolManager.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/ImplementationFunctions.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/runtime/ImplementationTable.h"

namespace {

template <class T>
void RegisterTool(const ImplementationID& id) {
  ImplementationTable::Register({kHostPluginID, id, &CreateImplementation<T>, &DestroyImplementation<T>,
                                 &SizeOfImplementation<T>, nullptr, nullptr, nullptr});
}

}  // namespace

void DefineToolClasses() {
  RegisterTool<ToolBoxUtils>(kToolBoxUtilsImpl);
  RegisterTool<ToolManager>(kToolManagerImpl);

  ClassTable::Define({kToolChangeClass, "kToolChangeClass", kInvalidClass, {{kSubjectInterfaceID, kSubjectImpl}}});

  ClassTable::AddIn(kUtilsClass, {kToolBoxUtilsInterfaceID, kToolBoxUtilsImpl});
  ClassTable::AddIn(kApplicationClass, {kToolManagerInterfaceID, kToolManagerImpl});
}
