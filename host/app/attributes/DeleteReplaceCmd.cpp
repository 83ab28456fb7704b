/*
 * Deletes one style or swatch as a single command. Do passes two guards first, and a refused
 * request sets the global error code and returns before anything is told or changed. It then tells
 * the handlers through Notify, moves the references, takes the object off its list and deletes it.
 * That order matters, because a handler may look up the object and its list entry.
 * DeleteAndReplace fills in the command's inputs and processes it.
 */
#include "host/app/attributes/DeleteReplaceCmd.h"

#include "host/app/attributes/AttributeHostIDs.h"
#include "host/app/attributes/AttributeReferences.h"
#include "host/app/attributes/StyleObjects.h"
#include "host/app/swatch/SwatchHostIDs.h"
#include "host/app/swatch/SwatchObjects.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/ErrorUtils.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/attr/IRIDXNotifierHandler.h"
#include "host/sdk/widget/IWidgetData.h"

namespace {

// Every handler that wants the notice hears it; the answers do not stop the others.
void Notify(IDataBase* db, UID deleted, const RIDXOwnerRecord& owner, INxUnknown* replacement) {
  // The class is read from the database, so this must run before DeleteUID. Handlers get it to
  // decide whether they want the notice.
  const ClassID cls = db->GetClass(deleted);
  const UIDList list = [&] {
    UIDList l(db);
    l.Append(deleted);
    return l;
  }();
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IWorkspace> sessionWorkspace(session ? session->QueryWorkspace() : nullptr);
  InterfacePtr<INxUnknown> docWorkspace(swatch::QueryDocWorkspace(db, kNxUnknownInterfaceID));
  // The session's handler comes before the document's. Without a session the first place is null,
  // and a place that yields no handler is passed over.
  for (INxUnknown* place : {static_cast<INxUnknown*>(sessionWorkspace.get()), docWorkspace.get()}) {
    InterfacePtr<IRIDXNotifierHandler> handler(place, kRIDXNotifierHandlerInterfaceID);
    if (handler && handler->IsActive() && handler->WantsNotification(0, &cls))
      handler->HandleDeleteReplaceList(0, db, &list, &owner, replacement);
  }
}

// The replacement object a notice carries: the replacing style's class 592
// (paragraph) or 593 (character) with 51714, a swatch's with 7972.
INxUnknown* NewReplacement(IDataBase* db, bool style, IStyleInfo::Kind kind, UID replacing) {
  const ClassID cls = !style                                   ? kSwatchReplacementClass
                      : kind == IStyleInfo::kParagraphStyle ? kParaStyleReplacementClass
                                                              : kCharStyleReplacementClass;
  // The interface differs by kind, so a handler must ask a style's replacement and a swatch's
  // replacement for different IIDs.
  const NxIID iid = style ? kUIDRefDataInterfaceID : kReplacingSwatchInterfaceID;
  InterfacePtr<IUIDRefData> data(static_cast<IUIDRefData*>(CreateObject(cls, iid)));
  if (!data) return nullptr;
  // With no replacing object the notice carries kInvalidUIDRef, although Do later falls back to a
  // root style or the first swatch.
  data->Set(replacing != kInvalidUID ? UIDRef(db, replacing) : kInvalidUIDRef);
  // The query adds a reference for the caller, which keeps the object alive when the local pointer
  // releases its own.
  return data->QueryInterface(kNxUnknownInterfaceID);
}

}  // namespace

void DeleteReplaceCmd::Do() {
  const UIDRef deleted = GetItemList().GetRef(0);
  IDataBase* db = deleted.GetDataBase();
  const ClassID cls = db ? db->GetClass(deleted.GetUID()) : kInvalidClass;
  InterfacePtr<IUIDRefData> data(this, kUIDRefDataInterfaceID);
  // A missing data interface or a reference outside db counts as no replacement given.
  UID replacing = data && data->GetRef().GetDataBase() == db ? data->GetRef().GetUID() : kInvalidUID;
  // Without a database cls is kInvalidClass, so the request is refused here, before db is used
  // below. A replacement must be another object of the same class.
  if ((cls != kStyleClass && cls != kSwatchClass) || replacing == deleted.GetUID() ||
      (replacing != kInvalidUID && db->GetClass(replacing) != cls)) {
    ErrorUtils::NxSetGlobalErrorCode(kFailure);
    return;
  }
  const bool style = cls == kStyleClass;
  InterfacePtr<IStyleInfo> info(style ? static_cast<IStyleInfo*>(db->Instantiate(deleted.GetUID(), kStyleInfoInterfaceID))
                                      : nullptr);
  const IStyleInfo::Kind kind = info ? info->GetStyleKind() : IStyleInfo::kParagraphStyle;
  // The holder keeps the list's interface referenced while the raw pointer is used.
  InterfacePtr<IStyleList> stylesHolder;
  StyleList* styleList = style ? styles::ListOf(db, stylesHolder) : nullptr;
  InterfacePtr<ISwatchList> swatchesHolder(
      style ? nullptr : static_cast<ISwatchList*>(swatch::QueryDocWorkspace(db, kSwatchListInterfaceID)));
  auto* swatchList = static_cast<SwatchList*>(swatchesHolder.get());
  // A root style and the swatches every document has stay.
  if ((style && (!styleList || styleList->Root(kind) == deleted.GetUID())) ||
      (!style && (!swatchList || swatchList->IndexOf(deleted.GetUID()) < 3))) {
    ErrorUtils::NxSetGlobalErrorCode(kFailure);
    return;
  }

  const RIDXOwnerRecord owner{kInvalidUID, !style ? kSwatchListOwnerClass
                                           : kind == IStyleInfo::kParagraphStyle ? kParaStyleOwnerClass
                                                                                 : kCharStyleOwnerClass};
  InterfacePtr<INxUnknown> replacement(NewReplacement(db, style, kind, replacing));
  Notify(db, deleted.GetUID(), owner, replacement.get());

  // The fallback is chosen only after the notice, so handlers can still tell that none was given.
  if (replacing == kInvalidUID) replacing = style ? styleList->Root(kind) : swatchList->GetNthSwatch(0).GetUID();
  // References move while both objects exist. Deleting first would leave users pointing at a UID
  // with no object.
  ReplaceReferences(db, deleted.GetUID(), replacing);
  if (style)
    styleList->Remove(deleted.GetUID());
  else
    swatchList->Remove(deleted.GetUID());
  db->DeleteUID(deleted.GetUID());
}

ErrorCode DeleteAndReplace(IDataBase* db, UID deleted, UID replacing) {
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDeleteReplaceCmdClass));
  InterfacePtr<IUIDRefData> data(cmd.get(), kUIDRefDataInterfaceID);
  if (!cmd || !data) return kFailure;
  cmd->SetItemList(UIDList(UIDRef(db, deleted)));
  // With kInvalidUID the reference still names db, and Do reads it as none given.
  data->Set(UIDRef(db, replacing));
  return CmdUtils::ProcessCommand(cmd.get());
}
