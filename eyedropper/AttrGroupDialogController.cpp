/*
 * Moves the eyedropper filters between the session and the dialog's working copies. Opening copies
 * session to working directly; the user's edits then stay in the working filters until confirming
 * sends them back through commands. Cancelling therefore has nothing to undo.
 */
#include "eyedropper/AttrGroupDialogController.h"

#include "eyedropper/AttributeGroups.h"
#include "eyedropper/AttributeNodeID.h"
#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/ISetEyeDropperPrefsCmdData.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/ICommand.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/widget/ITreeView.h"
#include "plugin/ImplementationRegistration.h"

namespace {

// Here object and table come before character and paragraph; in kConfirmingOrder they come after,
// and that order decides the sequence of commands.
const NxIID kOpeningOrder[] = {
    kEyeStrokeAttrFilterInterfaceID,  kEyeFillAttrFilterInterfaceID,    kEyeObjectAttrFilterInterfaceID,
    kEyeTableAttrFilterInterfaceID,   kEyeCharAttrFilterInterfaceID,    kEyeParaAttrFilterInterfaceID,
    kCJKEyeCharAttrFilterInterfaceID, kCJKEyeParaAttrFilterInterfaceID, kMEEyeCharAttrFilterInterfaceID,
    kMEEyeParaAttrFilterInterfaceID,
};

const NxIID kConfirmingOrder[] = {
    kEyeStrokeAttrFilterInterfaceID,  kEyeFillAttrFilterInterfaceID,    kEyeCharAttrFilterInterfaceID,
    kEyeParaAttrFilterInterfaceID,    kEyeObjectAttrFilterInterfaceID,  kEyeTableAttrFilterInterfaceID,
    kCJKEyeCharAttrFilterInterfaceID, kCJKEyeParaAttrFilterInterfaceID, kMEEyeCharAttrFilterInterfaceID,
    kMEEyeParaAttrFilterInterfaceID,
};

// Stroke and fill have no style to carry; their commands leave the flag as made.
bool HasStyleFlag(const NxIID& filter) {
  return filter != kEyeStrokeAttrFilterInterfaceID && filter != kEyeFillAttrFilterInterfaceID;
}

// Fills one command with the complete state of a working filter: classes in list order, style flag
// where the filter has one, and enabled flag. The data must be complete before the command is
// processed.
void WriteBack(const NxIID& iid, IEyeAttrFilter* working) {
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetEyeDropperPrefsCmdClass));
  InterfacePtr<ISetEyeDropperPrefsCmdData> data(cmd.get(), kSetEyeDropperPrefsCmdDataInterfaceID);
  if (!data) return;
  for (int32 i = 0, n = working->GetCount(); i < n; ++i) data->AppendClass(working->GetClassAt(i));
  if (HasStyleFlag(iid)) data->SetStyleIncluded(working->IsStyleIncluded() ? kTrue : kFalse);
  data->Set(iid, working->IsEnabled() ? kTrue : kFalse);
  CmdUtils::ProcessCommand(cmd.get());
}

}  // namespace

// A filter missing on either side is skipped, leaving the other pairs to be copied.
void AttrGroupDialogController::InitializeDialogFields(IActiveContext*) {
  for (const NxIID& iid : kOpeningOrder) {
    InterfacePtr<IEyeAttrFilter> working(fBoss, iid);
    InterfacePtr<IEyeAttrFilter> session(static_cast<IEyeAttrFilter*>(QuerySessionPreferences(iid)));
    if (working && session) working->CopyFrom(session.get());
  }
}

// Writes filters back whether or not the user changed them, so confirming an untouched dialog
// still issues commands.
void AttrGroupDialogController::ApplyDialogFields(IActiveContext*, const WidgetID&) {
  for (const NxIID& iid : kConfirmingOrder) {
    InterfacePtr<IEyeAttrFilter> working(fBoss, iid);
    if (working) WriteBack(iid, working.get());
  }
}

void AttrGroupDialogController::ResetDialogFields(IActiveContext* context) {
  // Comes first, so that the rebuilt rows read working filters already restored from the session.
  CDialogController::ResetDialogFields(context);
  if (auto tree = QueryTree()) tree->RebuildTree(0);
}

void AttrGroupDialogController::UserCancelled(IActiveContext*) {
  if (auto tree = QueryTree()) tree->NotifyCancel(0);
}

InterfacePtr<IEyeAttrFilter> AttrGroupDialogController::QueryWorkingFilter(int32 category) const {
  // Checked before the value is used as an array index; -1 or 9 gives a nil pointer.
  if (!AttributeNodeID::IsCategory(category)) return {};
  return InterfacePtr<IEyeAttrFilter>(fBoss, gAttributeCategoryFilters[category]);
}

InterfacePtr<ITreeViewNodeUpdate> AttrGroupDialogController::QueryTree() const {
  return InterfacePtr<ITreeViewNodeUpdate>(FindWidget(kAttributeTreeWidgetID, GetPanel()), kTreeViewNodeUpdateInterfaceID);
}

DEFINE_IMPLEMENTATION(AttrGroupDialogController, kAttrGroupDialogControllerImpl)
