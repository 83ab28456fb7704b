/*
 * Fills the two tables from which the object model builds the tool area. ImplementationTable ties
 * an implementation id to the functions that create, destroy and size a C++ type, and ClassTable
 * ties a class to interface ids and the implementation ids behind them. Objects made on their own
 * get classes here, while services are added to the session, application and utilities classes,
 * where their callers query for them.
 */
#include "host/app/tools/ToolClasses.h"

#include "host/app/tools/ActiveContext.h"
#include "host/app/tools/CursorDrawing.h"
#include "host/app/tools/EventDispatcher.h"
#include "host/app/tools/HostTool.h"
#include "host/app/tools/ToolBoxUtils.h"
#include "host/app/tools/ToolImplementationIDs.h"
#include "host/app/tools/ToolManager.h"
#include "host/app/tools/ToolUtils.h"
#include "host/app/tools/TrackerFactory.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/ImplementationFunctions.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/runtime/ImplementationTable.h"

namespace {

// The host is entered as the plug-in, and InstallTools later passes that entry to the tool's Init.
template <class T>
void RegisterTool(const ImplementationID& id) {
  ImplementationTable::Register({kHostPluginID, id, &CreateImplementation<T>, &DestroyImplementation<T>,
                                 &SizeOfImplementation<T>, nullptr, nullptr, nullptr});
}

void DefineTool(const ClassID& id, const char* name, std::vector<InterfaceEntry> interfaces) {
  ClassTable::Define({id, name, kInvalidClass, std::move(interfaces)});
}

}  // namespace

void DefineToolClasses() {
  RegisterTool<ToolBoxUtils>(kToolBoxUtilsImpl);
  RegisterTool<ToolManager>(kToolManagerImpl);
  RegisterTool<TrackerFactory>(kTrackerFactoryImpl);
  RegisterTool<EventDispatcher>(kEventDispatcherImpl);
  RegisterTool<ApplicationUpdate>(kApplicationUpdateImpl);
  RegisterTool<KeyRoutingUtils>(kKeyRoutingUtilsImpl);
  RegisterTool<MarqueeUtils>(kMarqueeUtilsImpl);
  RegisterTool<CursorDrawingUtils>(kCursorDrawingUtilsImpl);
  RegisterTool<CursorDrawingPort>(kCursorDrawingPortImpl);
  RegisterTool<ActiveContext>(kActiveContextImpl);
  RegisterTool<HostTool>(kHostToolImpl);
  RegisterTool<HostToolTracker>(kHostToolTrackerImpl);
  RegisterTool<HostToolCursorProvider>(kHostToolCursorProviderImpl);
  RegisterTool<HostToolTrackerRegister>(kHostToolTrackerRegisterImpl);

  // ToolManager makes one object of this class. It carries only a subject, so observers of tool
  // changes attach to it and not to the application.
  DefineTool(kToolChangeClass, "kToolChangeClass", {{kSubjectInterfaceID, kSubjectImpl}});
  // ITool is what makes InstallTools pick this class up. The cursor provider must sit on the same
  // boss, since ChooseCursor queries the active tool for it and shows the arrow if there is none.
  DefineTool(kHostToolClass, "kHostToolClass",
             {{kToolInterfaceID, kHostToolImpl}, {kCursorProviderInterfaceID, kHostToolCursorProviderImpl}});
  // A class apart from the tool, because QueryTracker creates a new tracker for each gesture while
  // the tool is made once.
  DefineTool(kHostToolTrackerClass, "kHostToolTrackerClass", {{kTrackerInterfaceID, kHostToolTrackerImpl}});
  // Carries no ITool, so RegisterTrackers creates a boss just for the Register call and then lets
  // it go.
  DefineTool(kHostToolTrackerRegisterClass, "kHostToolTrackerRegisterClass",
             {{kTrackerRegisterInterfaceID, kHostToolTrackerRegisterImpl}});
  DefineTool(kCursorDrawingPortClass, "kCursorDrawingPortClass",
             {{kCursorDrawingPortInterfaceID, kCursorDrawingPortImpl}});

  // Press and RegisterTrackers both query the session for the factory, so they must find it here
  // to share one set of trackers.
  ClassTable::AddIn(kSessionClass, {kTrackerFactoryInterfaceID, kTrackerFactoryImpl});
  ClassTable::AddIn(kSessionClass, {kActiveContextInterfaceID, kActiveContextImpl});
  ClassTable::AddIn(kSessionClass, {kSubjectInterfaceID, kSubjectImpl});
  ClassTable::AddIn(kApplicationClass, {kToolManagerInterfaceID, kToolManagerImpl});
  ClassTable::AddIn(kApplicationClass, {kEventDispatcherInterfaceID, kEventDispatcherImpl});
  ClassTable::AddIn(kApplicationClass, {kApplicationUpdateInterfaceID, kApplicationUpdateImpl});
  // GetToolBox casts what it finds under this id to ToolBoxUtils, so no other implementation may
  // stand here.
  ClassTable::AddIn(kUtilsClass, {kToolBoxUtilsInterfaceID, kToolBoxUtilsImpl});
  ClassTable::AddIn(kUtilsClass, {kKeyRoutingUtilsInterfaceID, kKeyRoutingUtilsImpl});
  ClassTable::AddIn(kUtilsClass, {kMarqueeUtilsInterfaceID, kMarqueeUtilsImpl});
  ClassTable::AddIn(kUtilsClass, {kCursorDrawingUtilsInterfaceID, kCursorDrawingUtilsImpl});
}
