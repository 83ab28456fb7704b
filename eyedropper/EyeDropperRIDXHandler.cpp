/*
 * Keeps the eyedropper's loaded styles and text attributes valid when a style or swatch they refer
 * to is deleted and replaced. A notification is filtered by kind, class and owner, then passed to
 * the style or the swatch path. Both paths act only if the store was filled from the same
 * database, and work out the UID that takes the deleted one's place. They do not write to the
 * store themselves but run a command on the workspace that holds the styles and swatches.
 */
#include "eyedropper/EyeDropperRIDXHandler.h"

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperToolUtils.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/IBoolData.h"
#include "host/sdk/ICommand.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/IDocument.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IAttributeListData.h"
#include "host/sdk/attr/IAttributeUID.h"
#include "host/sdk/attr/IStyleInfo.h"
#include "host/sdk/attr/IUIDListData.h"
#include "host/sdk/attr/IUIDRefData.h"
#include "host/sdk/swatch/ISwatchList.h"
#include "host/sdk/swatch/SwatchIDs.h"
#include "host/sdk/tool/ITool.h"
#include "host/sdk/tool/ToolIDs.h"
#include "plugin/ImplementationRegistration.h"

namespace {

constexpr ClassID kColorSwatchClass{7941};

// The holder of the database's styles and swatches: the root's workspace
// part, else the document's workspace.
UIDRef HolderOf(IDataBase* db) {
  // A root with a workspace interface is itself the holder; a document root leads to its
  // workspace. If it is neither, the result is kInvalidUIDRef, which Instantiate below turns into
  // a null pointer.
  const UID root = db->GetRootUID();
  InterfacePtr<INxUnknown> own(db->Instantiate(root, kWorkspaceInterfaceID));
  if (own) return UIDRef(db, root);
  InterfacePtr<IDocument> document(static_cast<IDocument*>(db->Instantiate(root, kDocumentInterfaceID)));
  return document ? document->GetDocWorkSpace() : kInvalidUIDRef;
}

template <class I>
InterfacePtr<I> Instantiate(const UIDRef& ref, const NxIID& iid) {
  return InterfacePtr<I>(ref.GetDataBase() ? static_cast<I*>(ref.GetDataBase()->Instantiate(ref.GetUID(), iid))
                                           : nullptr);
}

// The store's pick-up came from db: only then do its UIDs name db's objects.
bool PickedUpFrom(IDataBase* db) {
  // A UID is unique only within its database, so the same number in another document would be a
  // false match. A store without a source entry gives false.
  InterfacePtr<INxUnknown> source = EyeDropperToolUtils::QueryStoreEntry<INxUnknown>(kSourceDocumentTag,
                                                                                       kNxUnknownInterfaceID);
  return source && ::GetDataBase(source.get()) == db;
}

}  // namespace

EyeDropperRIDXHandler::EyeDropperRIDXHandler(INxUnknown* boss) : CNxUnknown<IRIDXNotifierHandler>(boss) {
  // The attribute classes searched for a deleted swatch. A class missing here would keep its old
  // UID in the loaded attributes.
  for (uint32 cls : {6913u, 6930u, 6995u, 6988u, 16960u, 16963u, 16983u, 16986u, 7031u, 7035u, 7053u, 7054u, 7062u,
                     7063u})
    fColorClasses.push_back(ClassID(cls));
}

// Handles the entries one by one and goes on after a kFalse, so a single kFalse makes the whole
// result kFalse without skipping the rest. A null or empty list gives kTrue.
bool16 EyeDropperRIDXHandler::HandleDeleteReplaceList(int32 kind, IDataBase* db, const UIDList* deleted,
                                                      const RIDXOwnerRecord* owner, INxUnknown* replacement) {
  if (!deleted) return kTrue;
  bool16 result = kTrue;
  for (int32 i = 0; i < deleted->Length(); ++i) {
    const UID uid = deleted->At(i);
    if (!HandleDeleteReplace(kind, db, &uid, owner, replacement)) result = kFalse;
  }
  return result;
}

bool16 EyeDropperRIDXHandler::HandleDeleteReplace(int32 kind, IDataBase* db, const UID* deleted,
                                                  const RIDXOwnerRecord* owner, INxUnknown* replacement) {
  if (kind != 0 || !db || !deleted) return kTrue;
  const ClassID cls = db->GetClass(*deleted);
  const ClassID replacementClass = replacement ? ::GetClass(replacement) : kInvalidClass;
  bool16 result = kTrue;
  // The class test also guarantees a replacement object: without one, replacementClass is
  // kInvalidClass and StyleReplaced, which asks for the replacement's class unchecked, is not
  // reached.
  if (cls == kStyleClass &&
      (replacementClass == kParaStyleReplacementClass || replacementClass == kCharStyleReplacementClass))
    result = StyleReplaced(db, *deleted, owner, replacement);
  if ((cls == kColorSwatchClass || cls == kGradientSwatchClass) && owner && owner->ownerClass == kSwatchListOwnerClass)
    return SwatchReplaced(db, *deleted, replacement, kFalse);
  return result;
}

// Asks for notifications only while the eyedropper is the active tool, and only for styles,
// colours and gradients. The simple tests come first, so the toolbox is not queried for other
// classes.
bool16 EyeDropperRIDXHandler::WantsNotification(int32 kind, const ClassID* deletedClass) {
  if (kind != 0 || !deletedClass) return kFalse;
  if (*deletedClass != kStyleClass && *deletedClass != kColorSwatchClass && *deletedClass != kGradientSwatchClass)
    return kFalse;
  InterfacePtr<IToolBoxUtils> toolbox = EyeDropperToolUtils::QueryToolBox();
  InterfacePtr<ITool> active(toolbox ? toolbox->QueryActiveTool(kActiveToolTypeClass) : nullptr);
  return active && active->GetToolClass() == kEyeDropperToolClass ? kTrue : kFalse;
}

bool16 EyeDropperRIDXHandler::StyleReplaced(IDataBase* db, UID deleted, const RIDXOwnerRecord* owner,
                                            INxUnknown* replacement) {
  if (!owner || (owner->ownerClass != kCharStyleOwnerClass && owner->ownerClass != kParaStyleOwnerClass)) return kTrue;
  if (!PickedUpFrom(db)) return kTrue;
  InterfacePtr<IUIDListData> loaded =
      EyeDropperToolUtils::QueryStoreEntry<IUIDListData>(kLoadedStyleTag, kUIDListDataInterfaceID);
  if (!loaded) return kTrue;
  // The loaded list has fixed places: the character style at 0, the paragraph style at 1. The
  // length test below covers a list with a single entry: index 1 is then out of range and no
  // command runs.
  const int32 index = ::GetClass(replacement) == kParaStyleReplacementClass ? 1 : 0;
  const UIDList* styles = loaded->GetList();
  if (styles && index < styles->Length() && styles->At(index) == deleted) {
    InterfacePtr<IUIDRefData> replacing(replacement, kUIDRefDataInterfaceID);
    UID uid = replacing ? replacing->GetRef().GetUID() : kInvalidUID;
    const UIDRef holder = HolderOf(db);
    // A replacement that names no style falls back on the holder's default style. If that is
    // invalid too, no command is run.
    if (uid == kInvalidUID) {
      InterfacePtr<IDefaultStyle> defaults = Instantiate<IDefaultStyle>(holder, kDefaultStyleInterfaceID);
      uid = defaults ? defaults->GetDefaultStyle() : kInvalidUID;
    }
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kEyeDropperRIDXReplaceStyleCmdClass));
    InterfacePtr<IUIDRefData> data(cmd, kUIDRefDataInterfaceID);
    InterfacePtr<IBoolData> second(cmd, kBoolDataInterfaceID);
    if (cmd && data && uid != kInvalidUID) {
      data->Set(db, uid);
      // Tells the command which of the two places to replace: kTrue for the paragraph style.
      if (second) second->Set(index == 1 ? kTrue : kFalse);
      cmd->SetItemList(UIDList(holder));
      CmdUtils::ProcessCommand(cmd.get());
    }
  }
  return kFalse;
}

bool16 EyeDropperRIDXHandler::SwatchReplaced(IDataBase* db, UID deleted, INxUnknown* replacement,
                                             bool16 useStrokeDefault) {
  const UIDRef holder = HolderOf(db);
  InterfacePtr<IUIDRefData> replacing(replacement, kReplacingSwatchInterfaceID);
  UIDRef swatch = replacing ? replacing->GetRef() : kInvalidUIDRef;
  // The default stroke swatch steps in when the replacement names no swatch, or when the caller
  // demands it.
  if (swatch == kInvalidUIDRef || useStrokeDefault) {
    InterfacePtr<ISwatchList> swatches = Instantiate<ISwatchList>(holder, kSwatchListInterfaceID);
    swatch = swatches ? UIDRef(db, swatches->GetDefaultStrokeSwatch().GetUID()) : kInvalidUIDRef;
  }
  InterfacePtr<IAttributeListData> loaded =
      EyeDropperToolUtils::QueryStoreEntry<IAttributeListData>(kLoadedTextAttributesTag, kAttributeListDataInterfaceID);
  if (!loaded || !PickedUpFrom(db)) return kTrue;

  // Collects new attributes for the affected classes only. If two of the fourteen classes use the
  // deleted swatch, the list ends with two entries, both naming the new one; the loaded list is
  // only read here.
  AttributeBossList rebuilt;
  for (const ClassID& cls : fColorClasses) {
    InterfacePtr<IAttributeUID> used(
        static_cast<IAttributeUID*>(loaded->GetList()->QueryByClassID(cls, kAttributeUIDInterfaceID)));
    if (!used || used->GetUIDValue() != deleted) continue;
    InterfacePtr<IAttributeUID> attribute(static_cast<IAttributeUID*>(::CreateObject(cls, kAttributeUIDInterfaceID)));
    if (!attribute) continue;
    attribute->SetUIDValue(swatch.GetUID());
    rebuilt.ApplyAttribute(attribute.get(), kInvalidClass);
  }
  // With no match there is nothing to replace and no command is run, but the result is still
  // kFalse, as it is whenever loaded attributes from this database were examined.
  if (rebuilt.CountBosses() > 0) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kEyeDropperRIDXReplaceTextAttrsCmdClass));
    InterfacePtr<IAttributeListData> data(cmd, kAttributeListDataInterfaceID);
    if (cmd && data) {
      data->SetList(&rebuilt);
      cmd->SetItemList(UIDList(holder));
      CmdUtils::ProcessCommand(cmd.get());
    }
  }
  return kFalse;
}

DEFINE_IMPLEMENTATION(EyeDropperRIDXHandler, kEyeDropperRIDXHandlerImpl)
