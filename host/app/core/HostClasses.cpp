/*
 * Builds the host's object model in two layers. RegisterHost ties a C++ class to an implementation
 * id, and ClassTable::Define then describes a boss class as pairs of interface id and
 * implementation id. Objects are later made by class id, and their interfaces find one another
 * through the shared boss. A new host class therefore needs its implementation registered as well
 * as listed in a definition.
 */
#include "host/app/core/HostClasses.h"

#include "host/app/attributes/AttributeClasses.h"
#include "host/app/commands/GraphicApplyUtils.h"
#include "host/app/commands/GraphicItemTest.h"
#include "host/app/commands/GraphicStateCommands.h"
#include "host/app/commands/GraphicStateData.h"
#include "host/app/commands/SelectionItemList.h"
#include "host/app/commands/SelectionTarget.h"
#include "host/app/core/Application.h"
#include "host/app/core/BoolData.h"
#include "host/app/core/ChangeRecorder.h"
#include "host/app/core/ClassIDListData.h"
#include "host/app/core/DialogMgr.h"
#include "host/app/core/Document.h"
#include "host/app/core/DocumentList.h"
#include "host/app/core/ExtensionEventService.h"
#include "host/app/core/ImplementationRegistry.h"
#include "host/app/core/PersistObject.h"
#include "host/app/core/Session.h"
#include "host/app/core/UsageReporter.h"
#include "host/app/core/Workspace.h"
#include "host/app/page/PageClasses.h"
#include "host/app/suites/ColorThemeSuites.h"
#include "host/app/swatch/SwatchUtilities.h"
#include "host/app/tools/ToolClasses.h"
#include "host/app/ui/WidgetArea.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/ImplementationFunctions.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/runtime/ImplementationTable.h"
#include "host/sdk/runtime/Subject.h"

namespace {

// Entries shared by several classes below, so that each gives the same implementation for the
// interface.
const InterfaceEntry kSubjectEntry{kSubjectInterfaceID, kSubjectImpl};
const InterfaceEntry kGraphicStateEntry{kGraphicStateDataInterfaceID, kGraphicStateDataImpl};
const InterfaceEntry kPersistEntry{kPersistInterfaceID, kPersistObjectImpl};

}  // namespace

// Covers the core and command classes itself and leaves the other areas to their own define
// functions, called partway through and at the end.
void DefineHostClasses() {
  RegisterHost<Session>(kSessionImpl);
  RegisterHost<ImplementationRegistry>(kImplementationRegistryImpl);
  RegisterHost<Application>(kApplicationImpl);
  RegisterHost<DocumentList>(kDocumentListImpl);
  RegisterHost<Document>(kDocumentImpl);
  RegisterHost<Workspace>(kWorkspaceImpl);
  // Subject is the runtime's own implementation, registered here like the application's classes.
  RegisterHost<Subject>(kSubjectImpl);
  RegisterHost<ClassIDListData>(kClassIDListDataImpl);
  RegisterHost<SelectionTarget>(kSelectionTargetImpl);
  RegisterHost<SelectionItemList>(kSelectionItemListImpl);
  RegisterHost<GraphicItemTest>(kGraphicItemTestImpl);
  RegisterHost<GraphicStateData>(kGraphicStateDataImpl);
  RegisterHost<GraphicApplyUtils>(kGraphicApplyUtilsImpl);
  // A command and its data are separate implementations, so each needs its own registration.
  RegisterHost<ApplyGfxStateAttrsCmd>(kApplyGfxStateAttrsCmdImpl);
  RegisterHost<ApplyGfxStateAttrsCmdData>(kApplyGfxStateAttrsCmdDataImpl);
  RegisterHost<ApplyAttributeUIDCmd>(kApplyAttributeUIDCmdImpl);
  RegisterHost<ApplyAttributeUIDCmdData>(kApplyAttributeUIDCmdDataImpl);
  RegisterHost<GfxStateTargetCmdData>(kGfxStateTargetCmdDataImpl);
  RegisterHost<PersistObject>(kPersistObjectImpl);
  RegisterHost<UsageReporter>(kUsageReporterImpl);
  RegisterHost<DialogMgr>(kDialogMgrImpl);
  RegisterHost<ExtensionEventService>(kExtensionEventServiceImpl);
  RegisterHost<ChangeRecorder>(kChangeRecorderImpl);
  RegisterHost<BoolData>(kBoolDataImpl);
  DefineSwatchClasses();
  DefineSuiteClasses();

  // The session's services all sit on one boss, so code holding any of these interfaces can query
  // for the others.
  ClassTable::Define({kSessionClass, "kSessionClass", kInvalidClass,
                      {{kSessionInterfaceID, kSessionImpl},
                       {kImplementationRegistryInterfaceID, kImplementationRegistryImpl},
                       {kUsageReporterInterfaceID, kUsageReporterImpl},
                       {kExtensionEventInterfaceID, kExtensionEventServiceImpl}}});
  // The document list must stay on this boss: Application::QueryDocumentList looks for it there
  // and nowhere else.
  ClassTable::Define({kApplicationClass, "kApplicationClass", kInvalidClass,
                      {{kApplicationInterfaceID, kApplicationImpl},
                       {kDocumentListInterfaceID, kDocumentListImpl},
                       {kDialogMgrInterfaceID, kDialogMgrImpl},
                       kSubjectEntry}});
  // The same interfaces as the document workspace below, under a different class id. The graphic
  // state on both lets QueryGraphicStateObject answer for the session's database as well as for a
  // document's.
  ClassTable::Define({kWorkspaceClass, "kWorkspaceClass", kInvalidClass,
                      {{kWorkspaceInterfaceID, kWorkspaceImpl}, kSubjectEntry, kGraphicStateEntry, kPersistEntry}});
  // Has no graphic state of its own; a document's is kept on its workspace object, which
  // DocumentList::Open creates beside this root.
  ClassTable::Define({kDocumentClass, "kDocumentClass", kInvalidClass,
                      {{kDocumentInterfaceID, kDocumentImpl}, kSubjectEntry, kPersistEntry}});
  ClassTable::Define({kDocWorkspaceClass, "kDocWorkspaceClass", kInvalidClass,
                      {{kWorkspaceInterfaceID, kWorkspaceImpl}, kSubjectEntry, kGraphicStateEntry, kPersistEntry}});
  // The boss on which the attribute list command finds the utilities that lead it to the graphic
  // state.
  ClassTable::Define({kUtilsClass, "kUtilsClass", kInvalidClass,
                      {{kGraphicApplyUtilsInterfaceID, kGraphicApplyUtilsImpl}}});
  // Listed under the observer interface, so a recorder is reached as an ordinary observer.
  ClassTable::Define({kChangeRecorderClass, "kChangeRecorderClass", kInvalidClass,
                      {{kObserverInterfaceID, kChangeRecorderImpl}}});
  ClassTable::Define({kClassIDListDataClass, "kClassIDListDataClass", kInvalidClass,
                      {{kClassIDListDataInterfaceID, kClassIDListDataImpl}}});
  // Defined with an empty interface list, so the class id is known though no interface is given
  // here.
  ClassTable::Define({kHitTargetClass, "kHitTargetClass", kInvalidClass, {}});
  // Both interfaces are on one boss, so a test can get the item list by querying the selection
  // target.
  ClassTable::Define({kGraphicStateSuiteClass, "kGraphicStateSuiteClass", kInvalidClass,
                      {{kSelectionTargetInterfaceID, kSelectionTargetImpl},
                       {kSelectionItemListInterfaceID, kSelectionItemListImpl}}});
  // The tests also use this class as a plain counted object in place of an attribute.
  ClassTable::Define({kGraphicItemClass, "kGraphicItemClass", kInvalidClass,
                      {{kGraphicItemTestInterfaceID, kGraphicItemTestImpl}}});
  // The data must be on the command's own boss, because Do queries it from the command itself. If
  // the entry were dropped, the query would find nothing and the command would end with kFailure.
  ClassTable::Define({kApplyGfxStateAttrsCmdClass, "kApplyGfxStateAttrsCmdClass", kInvalidClass,
                      {{kCommandInterfaceID, kApplyGfxStateAttrsCmdImpl},
                       {kApplyGfxStateAttrsCmdDataInterfaceID, kApplyGfxStateAttrsCmdDataImpl}}});
  // Needs two data interfaces: one says which attribute to apply, the other which object receives
  // it and with what options. Do fails if either is absent.
  ClassTable::Define({kApplyAttributeUIDCmdClass, "kApplyAttributeUIDCmdClass", kInvalidClass,
                      {{kCommandInterfaceID, kApplyAttributeUIDCmdImpl},
                       {kApplyAttributeUIDCmdDataInterfaceID, kApplyAttributeUIDCmdDataImpl},
                       {kGfxStateTargetCmdDataInterfaceID, kGfxStateTargetCmdDataImpl}}});
  DefinePageClasses();
  DefineToolClasses();
  DefineAttributeClasses();
  WidgetArea::DefineClasses();
}
