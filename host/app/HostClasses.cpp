/*
 * Fills the two tables that describe the host's objects. ImplementationTable maps an
 * implementation id to the functions that create, destroy and measure a C++ class; ClassTable maps
 * a boss class id to pairs of interface id and implementation id. The implementation id joins the
 * two, so an implementation named in a class definition needs an entry in the first table as well.
 * DefineHostClasses registers the implementations first and then defines the classes that name
 * them.
 */
#include "host/app/HostClasses.h"

#include "host/app/Application.h"
#include "host/app/ClassIDListData.h"
#include "host/app/Document.h"
#include "host/app/GraphicApplyUtils.h"
#include "host/app/GraphicItemTest.h"
#include "host/app/GraphicStateCommands.h"
#include "host/app/GraphicStateData.h"
#include "host/app/SelectionItemList.h"
#include "host/app/SelectionTarget.h"
#include "host/app/DocumentList.h"
#include "host/app/ImplementationRegistry.h"
#include "host/app/PersistObject.h"
#include "host/app/Session.h"
#include "host/app/UsageReporter.h"
#include "host/app/Workspace.h"
#include "host/sdk/ClassTable.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/ImplementationFunctions.h"
#include "host/sdk/ImplementationTable.h"
#include "host/sdk/Subject.h"

namespace {

// Instantiates the create, destroy and size functions for T and files them under the host's
// plug-in id. The compiler cannot check that T belongs to the id, so each call has to pair them
// correctly; a wrong pair would build an object of another type behind the interface.
template <class T>
void RegisterHost(const ImplementationID& id) {
  ImplementationTable::Register({kHostPluginID, id, &CreateImplementation<T>, &DestroyImplementation<T>,
                                 &SizeOfImplementation<T>, nullptr, nullptr, nullptr});
}

// Pairs used by more than one class definition below, kept in one place so that those classes
// agree on the implementation.
const InterfaceEntry kSubjectEntry{kSubjectInterfaceID, kSubjectImpl};
const InterfaceEntry kGraphicStateEntry{kGraphicStateDataInterfaceID, kGraphicStateDataImpl};
const InterfaceEntry kPersistEntry{kPersistInterfaceID, kPersistObjectImpl};

}  // namespace

void DefineHostClasses() {
  // One registration serves however many classes name the implementation: Workspace, Subject,
  // GraphicStateData and PersistObject each appear in several definitions below but are registered
  // once.
  RegisterHost<Session>(kSessionImpl);
  RegisterHost<ImplementationRegistry>(kImplementationRegistryImpl);
  RegisterHost<Application>(kApplicationImpl);
  RegisterHost<DocumentList>(kDocumentListImpl);
  RegisterHost<Document>(kDocumentImpl);
  RegisterHost<Workspace>(kWorkspaceImpl);
  RegisterHost<Subject>(kSubjectImpl);
  RegisterHost<ClassIDListData>(kClassIDListDataImpl);
  RegisterHost<SelectionTarget>(kSelectionTargetImpl);
  RegisterHost<SelectionItemList>(kSelectionItemListImpl);
  RegisterHost<GraphicItemTest>(kGraphicItemTestImpl);
  RegisterHost<GraphicStateData>(kGraphicStateDataImpl);
  RegisterHost<GraphicApplyUtils>(kGraphicApplyUtilsImpl);
  RegisterHost<ApplyGfxStateAttrsCmd>(kApplyGfxStateAttrsCmdImpl);
  RegisterHost<ApplyGfxStateAttrsCmdData>(kApplyGfxStateAttrsCmdDataImpl);
  RegisterHost<ApplyAttributeUIDCmd>(kApplyAttributeUIDCmdImpl);
  RegisterHost<ApplyAttributeUIDCmdData>(kApplyAttributeUIDCmdDataImpl);
  RegisterHost<GfxStateTargetCmdData>(kGfxStateTargetCmdDataImpl);
  RegisterHost<PersistObject>(kPersistObjectImpl);
  RegisterHost<UsageReporter>(kUsageReporterImpl);

  // The interfaces listed in one definition live on one boss, so a holder of the session can query
  // the implementation registry and the usage reporter from it.
  ClassTable::Define({kSessionClass, "kSessionClass", kInvalidClass,
                      {{kSessionInterfaceID, kSessionImpl},
                       {kImplementationRegistryInterfaceID, kImplementationRegistryImpl},
                       {kUsageReporterInterfaceID, kUsageReporterImpl}}});
  ClassTable::Define({kApplicationClass, "kApplicationClass", kInvalidClass,
                      {{kApplicationInterfaceID, kApplicationImpl},
                       {kDocumentListInterfaceID, kDocumentListImpl},
                       kSubjectEntry}});
  // Lists the same four interfaces as kDocWorkspaceClass, so code can treat both kinds of
  // workspace alike. An interface added to just one of them would be missing when such code meets
  // the other.
  ClassTable::Define({kWorkspaceClass, "kWorkspaceClass", kInvalidClass,
                      {{kWorkspaceInterfaceID, kWorkspaceImpl}, kSubjectEntry, kGraphicStateEntry, kPersistEntry}});
  // No graphic state is listed for the document itself; that entry is on the workspace classes.
  ClassTable::Define({kDocumentClass, "kDocumentClass", kInvalidClass,
                      {{kDocumentInterfaceID, kDocumentImpl}, kSubjectEntry, kPersistEntry}});
  ClassTable::Define({kDocWorkspaceClass, "kDocWorkspaceClass", kInvalidClass,
                      {{kWorkspaceInterfaceID, kWorkspaceImpl}, kSubjectEntry, kGraphicStateEntry, kPersistEntry}});
  ClassTable::Define({kUtilsClass, "kUtilsClass", kInvalidClass,
                      {{kGraphicApplyUtilsInterfaceID, kGraphicApplyUtilsImpl}}});
  ClassTable::Define({kClassIDListDataClass, "kClassIDListDataClass", kInvalidClass,
                      {{kClassIDListDataInterfaceID, kClassIDListDataImpl}}});
  // The interface list is empty on purpose of the definition alone: the class id becomes known to
  // the table, with no interface behind it from here.
  ClassTable::Define({kHitTargetClass, "kHitTargetClass", kInvalidClass, {}});
  // The target and the item list share a boss, so either one can be reached from the other by a
  // query.
  ClassTable::Define({kGraphicStateSuiteClass, "kGraphicStateSuiteClass", kInvalidClass,
                      {{kSelectionTargetInterfaceID, kSelectionTargetImpl},
                       {kSelectionItemListInterfaceID, kSelectionItemListImpl}}});
  ClassTable::Define({kGraphicItemClass, "kGraphicItemClass", kInvalidClass,
                      {{kGraphicItemTestInterfaceID, kGraphicItemTestImpl}}});
  // A command and its data go on the same boss: whoever creates the command queries the data from
  // it and fills it in before processing.
  ClassTable::Define({kApplyGfxStateAttrsCmdClass, "kApplyGfxStateAttrsCmdClass", kInvalidClass,
                      {{kCommandInterfaceID, kApplyGfxStateAttrsCmdImpl},
                       {kApplyGfxStateAttrsCmdDataInterfaceID, kApplyGfxStateAttrsCmdDataImpl}}});
  // This command has two data interfaces, with the target kept apart from the attribute data, so a
  // caller makes a separate query for each.
  ClassTable::Define({kApplyAttributeUIDCmdClass, "kApplyAttributeUIDCmdClass", kInvalidClass,
                      {{kCommandInterfaceID, kApplyAttributeUIDCmdImpl},
                       {kApplyAttributeUIDCmdDataInterfaceID, kApplyAttributeUIDCmdDataImpl},
                       {kGfxStateTargetCmdDataInterfaceID, kGfxStateTargetCmdDataImpl}}});
}
