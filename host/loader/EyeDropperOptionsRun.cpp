/*
 * Works the eyedropper's options dialog from opening to OK and prints which session filters
 * changed. The filters are described as text before the dialog opens and again after OK, and the
 * two lists are compared entry by entry. In between, the fill box is found by its label, clicked,
 * and the dialog is written as a picture. The steps depend on each other, so the first that fails
 * ends the run with false.
 */
#include "host/loader/EyeDropperOptionsRun.h"

#include <cstdio>
#include <vector>

#include "eyedropper/AttributeGroups.h"
#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/IEyeAttrFilter.h"
#include "host/app/tools/ToolBoxUtils.h"
#include "host/app/ui/Dialogs.h"
#include "host/app/ui/WidgetActions.h"
#include "host/loader/PanelPictures.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/tool/ITool.h"
#include "host/sdk/widget/IDialog.h"
#include "host/sdk/widget/IPanelControlData.h"
#include "host/sdk/widget/IWidgetData.h"
#include "host/sdk/widget/WidgetIDs.h"

namespace {

// The fill category's check box, found by what it shows.
const char* const kFillBoxText = "Enable Fill Settings";

// One category's session filter, as printed.
std::string Describe(std::size_t category) {
  InterfacePtr<IEyeAttrFilter> filter(
      static_cast<IEyeAttrFilter*>(QuerySessionPreferences(gAttributeCategoryFilters[category])));
  // Reached when the session has no filter for this category. The category indexes several
  // parallel tables and must be below kAttributeCategoryCount.
  if (!filter) return "none";
  uint32 on = 0;
  for (uint32 r = 0; r < gAttributeGroupCounts[category]; ++r)
    on += filter->IsGroupOn(gAttributeGroupTables[category][r].id) ? 1 : 0;
  // With 3 of 5 groups on and the style included this reads "enabled, 3 of 5 groups, style
  // included". Changes are detected by comparing this text, so a swap of groups that leaves the
  // count equal does not show.
  return std::string(filter->IsEnabled() ? "enabled" : "disabled") + ", " + std::to_string(on) + " of " +
         std::to_string(gAttributeGroupCounts[category]) + " groups" +
         (filter->IsStyleIncluded() ? ", style included" : "");
}

std::vector<std::string> SessionFilters() {
  std::vector<std::string> all;
  for (std::size_t c = 0; c < kAttributeCategoryCount; ++c) all.push_back(Describe(c));
  return all;
}

// The shown check box with the text in the panel or below it; nil when none.
IControlView* FindBox(IControlView* view, const std::string& text) {
  InterfacePtr<ITriStateControlData> box(view, kTriStateControlDataInterfaceID);
  InterfacePtr<ITextControlData> label(view, kTextControlDataInterfaceID);
  // The view itself is tested before its children. Matching text is not enough: the same view must
  // also carry the check box interface, which passes over plain labels.
  if (box && label && label->GetString().GetUTF8String() == text) return view;
  InterfacePtr<IPanelControlData> children(view, kPanelControlDataInterfaceID);
  // A view without the panel interface has no children to search. The walk is depth first and the
  // first match wins.
  for (int32 i = 0; children && i < children->Length(); ++i)
    if (IControlView* found = FindBox(children->GetWidget(i), text)) return found;
  return nullptr;
}

}  // namespace

bool RunEyeDropperOptions(const std::string& dialogPngPath, std::string& error) {
  ToolBoxUtils* toolbox = GetToolBox();
  InterfacePtr<INxUnknown> boss(toolbox ? toolbox->QueryTool(kEyeDropperToolClass) : nullptr);
  InterfacePtr<ITool> tool(boss.get(), kToolInterfaceID);
  // The toolbox is used here only when tool is set, which implies that the toolbox was found
  // above.
  if (!tool || !toolbox->SetActiveTool(tool.get(), tool->GetToolType())) {
    error = "the eyedropper tool is not in the toolbox";
    return false;
  }
  const std::vector<std::string> before = SessionFilters();
  // A dialog may already be open, so the new one is recognised by the list having grown, and its
  // last entry is taken.
  const std::size_t openBefore = DialogRegistry::OpenDialogs().size();
  tool->DisplayOptions();
  const std::vector<IDialog*> open = DialogRegistry::OpenDialogs();
  InterfacePtr<IControlView> panel(open.size() > openBefore ? open.back()->QueryDialogPanel() : nullptr);
  if (!panel) {
    error = "the eyedropper's options dialog did not open";
    return false;
  }
  std::printf("eyedropper options dialog open, %g x %g\n", panel->GetFrame().Width(), panel->GetFrame().Height());
  IControlView* fill = FindBox(panel.get(), kFillBoxText);
  if (!fill) {
    error = "the dialog has no fill check box";
    return false;
  }
  WidgetActions::Click(fill);
  std::printf("clicked \"%s\" off\n", kFillBoxText);

  // Written after the click and before OK, so the picture shows the box in its new state.
  if (!WriteWidget(panel.get(), dialogPngPath, error)) return false;
  std::printf("wrote the dialog to %s\n", dialogPngPath.c_str());

  IControlView* ok = WidgetActions::FindOpenWidget(kOKButtonWidgetID);
  if (!ok) {
    error = "the dialog has no OK button";
    return false;
  }
  WidgetActions::Click(ok);
  // Read only after OK, so the comparison shows what confirming the dialog stored.
  const std::vector<std::string> after = SessionFilters();
  std::printf("confirmed; session filters changed:\n");
  for (std::size_t c = 0; c < kAttributeCategoryCount; ++c) {
    // Both lists are in category order and equally long, so the same index means the same
    // category.
    if (before[c] == after[c]) continue;
    std::string name = gAttributeCategoryLabels[c].GetUTF8String();
    // Only a leading '&' is dropped from the label: "&Fill" prints as "Fill".
    if (!name.empty() && name[0] == '&') name.erase(0, 1);
    std::printf("  %s: %s -> %s\n", name.c_str(), before[c].c_str(), after[c].c_str());
  }
  return true;
}
