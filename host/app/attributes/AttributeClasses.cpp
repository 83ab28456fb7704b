/*
 * Makes the attribute area known to the host's object model. Implementations are registered under
 * their ids first; then classes are defined as sets of pairs, each joining an interface id to one
 * of those implementations. Utilities and the copier get no class of their own but are added to
 * classes the host shares.
 */
#include "host/app/attributes/AttributeClasses.h"

#include "host/app/attributes/ActiveSelection.h"
#include "host/app/attributes/ApplyAttributesCmd.h"
#include "host/app/attributes/AttributeHostIDs.h"
#include "host/app/attributes/AttributeListData.h"
#include "host/app/attributes/AttributeValue.h"
#include "host/app/attributes/DeleteReplaceCmd.h"
#include "host/app/attributes/DocumentClose.h"
#include "host/app/attributes/EyeDropperSuites.h"
#include "host/app/attributes/GraphicAttributeUtils.h"
#include "host/app/attributes/ObjectCopier.h"
#include "host/app/attributes/StyleObjects.h"
#include "host/app/attributes/UIDListData.h"
#include "host/app/attributes/UIDRefData.h"
#include "host/app/core/HostClasses.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/runtime/ClassTable.h"

// An implementation needs both steps: registered here, and named by a class or an added entry, or
// no object offers it.
void DefineAttributeClasses() {
  RegisterHost<AttributeListData>(kAttributeListDataImpl);
  RegisterHost<UIDListData>(kUIDListDataImpl);
  RegisterHost<UIDRefData>(kUIDRefDataImpl);
  RegisterHost<GraphicAttributeUtils>(kGraphicAttributeUtilsImpl);
  RegisterHost<TransparencyUtils>(kTransparencyUtilsImpl);
  RegisterHost<ObjectCopier>(kObjectCopierImpl);
  RegisterHost<DocumentCloseUtils>(kDocumentCloseUtilsImpl);
  RegisterHost<CloseDocCmd>(kCloseDocCmdImpl);
  RegisterHost<DeleteReplaceCmd>(kDeleteReplaceCmdImpl);
  RegisterHost<ApplyAttributesCmd>(kApplyAttributesCmdImpl);
  RegisterHost<ApplyAttributesCmdData>(kApplyAttributesCmdDataImpl);
  // These four register and define their own groups; the first also makes one class for every row
  // of the attribute class table.
  DefineAttributeValueClasses();
  DefineStyleClasses();
  DefineSelectionClasses();
  DefineEyeDropperSuiteClasses();

  // Kept as a value because both the plain list holder and the apply command use the same pair.
  const InterfaceEntry listData{kAttributeListDataInterfaceID, kAttributeListDataImpl};
  // UIDRef data is the widget area's implementation.
  const InterfaceEntry refData{kUIDRefDataInterfaceID, kUIDRefDataImpl};
  ClassTable::Define({kUIDListDataClass, "kUIDListDataClass", kInvalidClass, {{kUIDListDataInterfaceID, kUIDListDataImpl}}});
  ClassTable::Define({kAttributeListDataClass, "kAttributeListDataClass", kInvalidClass, {listData}});
  ClassTable::Define({kParaStyleReplacementClass, "kParaStyleReplacementClass", kInvalidClass, {refData}});
  ClassTable::Define({kCharStyleReplacementClass, "kCharStyleReplacementClass", kInvalidClass, {refData}});
  // The same holder of a UIDRef as for the styles, but under its own interface id, so a query for
  // kUIDRefDataInterfaceID finds nothing in this class.
  ClassTable::Define({kSwatchReplacementClass, "kSwatchReplacementClass", kInvalidClass,
                      {{kReplacingSwatchInterfaceID, kUIDRefDataImpl}}});
  ClassTable::Define({kCloseDocCmdClass, "kCloseDocCmdClass", kInvalidClass, {{kCommandInterfaceID, kCloseDocCmdImpl}}});
  // The replacing object travels in the command's own UIDRef data.
  ClassTable::Define({kDeleteReplaceCmdClass, "kDeleteReplaceCmdClass", kInvalidClass,
                      {{kCommandInterfaceID, kDeleteReplaceCmdImpl}, refData}});
  // Three parts on one object: the command, the attributes to apply, and the command's further
  // data.
  ClassTable::Define({kApplyAttributesCmdClass, "kApplyAttributesCmdClass", kInvalidClass,
                      {{kCommandInterfaceID, kApplyAttributesCmdImpl},
                       listData,
                       {kApplyAttributesCmdDataInterfaceID, kApplyAttributesCmdDataImpl}}});
  ClassTable::AddIn(kUtilsClass, {kGraphicAttributeUtilsInterfaceID, kGraphicAttributeUtilsImpl});
  ClassTable::AddIn(kUtilsClass, {kTransparencyUtilsInterfaceID, kTransparencyUtilsImpl});
  ClassTable::AddIn(kUtilsClass, {kDocumentCloseUtilsInterfaceID, kDocumentCloseUtilsImpl});
  // The copier is reached through the session, unlike the three utilities above.
  ClassTable::AddIn(kSessionClass, {kObjectCopierInterfaceID, kObjectCopierImpl});
}
