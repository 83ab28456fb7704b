/*
 * Builds rows for the options tree and fills them from the node, the group tables and the dialog's
 * working filters. CreateWidgetForNode picks the row resource by node kind; ApplyNodeIDToWidget
 * then stamps the row with its group ID and category, looks up the dialog controller through the
 * widget parent, and sets label and check box. The filters belong to the controller and are only
 * read here, so a row shows their state at the time it is applied.
 */
#include "eyedropper/EyeDropperTreeViewWidgetMgr.h"

#include "eyedropper/AttrGroupDialogController.h"
#include "eyedropper/AttributeGroups.h"
#include "eyedropper/AttributeNodeID.h"
#include "eyedropper/AttributeTreeEdits.h"
#include "eyedropper/EyeDropperIDs.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/page/IWidgetParent.h"
#include "host/sdk/widget/IWidgetData.h"
#include "host/sdk/widget/RsrcSpec.h"
#include "plugin/ImplementationRegistration.h"
#include "plugin/PlugInIDs.h"

namespace {

template <class T>
InterfacePtr<T> Query(INxUnknown* object, const NxIID& iid) {
  return InterfacePtr<T>(object, iid);
}

}  // namespace

IControlView* EyeDropperTreeViewWidgetMgr::CreateWidgetForNode(const NodeID& node) const {
  const AttributeNodeID* n = AsAttributeNode(node);
  if (!n || n->IsRoot()) return nullptr;
  const RsrcSpec spec{WLocaleSetting::GetLocale(), kEyeDropperPluginID, kViewRsrcType,
                      n->IsLeaf() ? kAttributeGroupRowRsrcID : kAttributeCategoryRowRsrcID, 1};
  return static_cast<IControlView*>(CreateObject(GetDataBase(fBoss), spec, kControlViewInterfaceID));
}

// Answers the category row's ID for anything that is not a leaf, including the root and foreign
// nodes, although CreateWidgetForNode makes no row for those two.
WidgetID EyeDropperTreeViewWidgetMgr::GetWidgetTypeForNode(const NodeID& node) const {
  const AttributeNodeID* n = AsAttributeNode(node);
  return n && n->IsLeaf() ? kAttributeGroupRowWidgetID : kAttributeCategoryRowWidgetID;
}

bool16 EyeDropperTreeViewWidgetMgr::ApplyNodeIDToWidget(const NodeID& node, IControlView* widget,
                                                        int32 message) const {
  CTreeViewWidgetMgr::ApplyNodeIDToWidget(node, widget, message);
  const AttributeNodeID* n = AsAttributeNode(node);
  if (!widget || !n) return kTrue;

  if (auto id = Query<IWidgetIDData>(widget, kWidgetIDDataInterfaceID)) id->Set(n->GetGroupID());
  if (auto category = Query<IIntData>(widget, kAttributeCategoryInterfaceID)) category->Set(n->GetCategory());

  auto parent = Query<IWidgetParent>(fBoss, kWidgetParentInterfaceID);
  // Holds the reference for the rest of the method, because the controller below is a plain
  // pointer into the same object. The dynamic_cast gives null when the dialog's controller is of
  // another class.
  InterfacePtr<INxUnknown> found(parent ? parent->QueryParentFor(kDialogControllerInterfaceID) : nullptr);
  auto* controller = dynamic_cast<AttrGroupDialogController*>(found.get());

  auto panel = Query<IPanelControlData>(widget, kPanelControlDataInterfaceID);
  IControlView* box = panel ? panel->FindWidget(kAttributeCheckBoxWidgetID, IPanelControlData::kMaxSearchDepth) : nullptr;
  auto text = Query<ITextControlData>(box, kTextControlDataInterfaceID);
  auto state = Query<ITriStateControlData>(box, kTriStateControlDataInterfaceID);
  // The root passes the earlier check but has no label, so it must not reach the table lookups.
  if (text && (n->IsLeaf() || n->IsBranch())) {
    const int32 c = n->GetCategory();
    // Without a controller the filter is null: the label is still set, and the check box keeps the
    // state it had.
    auto filter = controller ? controller->QueryWorkingFilter(c) : InterfacePtr<IEyeAttrFilter>();
    if (n->IsLeaf()) {
      text->SetString(gAttributeGroupTables[c][n->GetRow()].label, kTrue, kFalse, kTrue);
      if (filter && state)
        state->SetState(filter->IsGroupOn(n->GetGroupID()) ? ITriStateControlData::kSelected
                                                           : ITriStateControlData::kUnselected,
                        kTrue);
    } else {
      text->SetString(gAttributeCategoryLabels[c], kTrue, kFalse, kTrue);
      if (filter && state) state->SetState(AttributeTreeEdits::BranchState(filter.get(), c), kTrue);
    }
  }

  // Stretches the row to the tree's width while keeping its left edge: left 4 and a width of 200
  // give right 204.
  NxRect frame = widget->GetFrame();
  frame.right = frame.left + GetTreeViewWidth();
  widget->SetFrame(frame, kTrue);
  return kTrue;
}

DEFINE_IMPLEMENTATION(EyeDropperTreeViewWidgetMgr, kEyeDropperTreeViewWidgetMgrImpl)
