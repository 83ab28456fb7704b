/*
 * Makes the rows of the list and fills them in two separate steps. CreateWidgetForNode builds the
 * same bare row whatever the node, with children that have neither place nor content yet.
 * ApplyNodeIDToWidget then lays the children out and fills them from the theme at the node's
 * index, and can do so again for a row that is already filled. Both depend on the order of the
 * children: the chips first, then the label at index kChipCount.
 */
#include "colortheme/ColorThemeToolPopupPanelTreeWidgetMgr.h"

#include "cloud/IChromora.h"
#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemeToolUtils.h"
#include "colortheme/IColorThemeAppData.h"
#include "host/sdk/IBoolData.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/widget/IPanelControlData.h"
#include "host/sdk/widget/IWidgetData.h"
#include "plugin/ImplementationRegistration.h"

namespace {

constexpr NxRect kRowFrame{0, 0, 205, 25};
constexpr NxRect kFirstChip{11, 5, 26, 20};
constexpr NxReal kChipStep = 16.0;
constexpr NxReal kLabelGap = 26.0;  // from the last chip's left edge to the label's
constexpr int32 kRowBinding = 5;

IControlView* NewWidget(const ClassID& cls) {
  return static_cast<IControlView*>(CreateObject(cls, kControlViewInterfaceID));
}

NxRect ChipFrame(int32 i) {
  // Chips are 15 wide and 1 apart. The last one, i = 4, runs from 11 + 64 = 75 to 26 + 64 = 90,
  // which is still inside the white box the row's view draws up to 92.
  return {kFirstChip.left + kChipStep * i, kFirstChip.top, kFirstChip.right + kChipStep * i, kFirstChip.bottom};
}

}  // namespace

IControlView* ColorThemeToolPopupPanelTreeWidgetMgr::CreateWidgetForNode(const NodeID&) const {
  IControlView* row = NewWidget(kColorThemePopupRowClass);
  if (!row) return nullptr;
  row->SetFrame(kRowFrame);
  row->SetFrameBinding(kRowBinding);
  row->Enable(kTrue, kTrue);
  row->Show();
  row->SetWidgetID(kColorThemePopupRowWidgetID);
  InterfacePtr<IPanelControlData> panel(row, kPanelControlDataInterfaceID);
  if (!panel) return row;
  // Runs once more than there are chips, and that last pass adds the label. The order of adding
  // gives the indexes by which ApplyNodeIDToWidget finds the children.
  for (int32 i = 0; i <= kChipCount; ++i) {
    InterfacePtr<IControlView> child(NewWidget(i < kChipCount ? kColorThemePopupChipClass : kTextLabelWidgetClass));
    if (child) panel->AddWidget(child.get(), -1, kTrue);
  }
  return row;
}

WidgetID ColorThemeToolPopupPanelTreeWidgetMgr::GetWidgetTypeForNode(const NodeID&) const {
  return kColorThemePopupRowWidgetID;
}

bool16 ColorThemeToolPopupPanelTreeWidgetMgr::ApplyNodeIDToWidget(const NodeID& node, IControlView* widget,
                                                                  int32 message) const {
  CTreeViewWidgetMgr::ApplyNodeIDToWidget(node, widget, message);
  const IntNodeID* row = NodeCast<IntNodeID>(node);
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  InterfacePtr<IPanelControlData> panel(widget, kPanelControlDataInterfaceID);
  if (!row || !state || !panel) return kTrue;
  // A row past the stored themes belongs to a list made before they changed.
  const bool stored = row->Get() >= 0 && static_cast<uint32>(row->Get()) < state->GetThemeCount();
  // The index is used only after the check above; for a row past the themes the kind and the
  // colours stay empty.
  const ThemeKind kind = stored ? state->GetThemeKindAt(static_cast<uint32>(row->Get())) : ThemeKind{};
  const TqVector<ColorArray> colors = stored ? state->GetThemeColors(kind) : TqVector<ColorArray>{};

  for (int32 i = 0; i < kChipCount; ++i) {
    IControlView* chip = panel->GetWidget(i);
    if (!chip) continue;
    // Init is given an empty rectangle, so the real frame has to be set after it.
    chip->Init(WidgetID(0), kZeroRect, 0);
    chip->SetFrame(ChipFrame(i));
    if (!stored) {
      // Hidden explicitly, because the row may have been filled for a stored theme before.
      chip->Hide();
      continue;
    }
    chip->Show();
    InterfacePtr<IIntData> index(chip, kColorThemeElementIndexInterfaceID);
    InterfacePtr<IBoolData> framed(chip, kColorThemeElementFrameInterfaceID);
    if (index) index->Set(i);
    // Cleared first, so that a chip filled again does not keep the frame of an earlier theme; it
    // is set again below only where the theme has no colour.
    if (framed) framed->Set(kFalse);
    InterfacePtr<IColorData> color(chip, kColorDataInterfaceID);
    if (!color) continue;
    // A theme with 3 colours fills chips 0 to 2 and frames chips 3 and 4, whose colour data is
    // left as it was.
    if (static_cast<std::size_t>(i) < colors.size())
      color->SetColorData(kThemeColorSpaceRGB, colors[i]);
    else if (framed)
      framed->Set(kTrue);
    chip->Invalidate();
  }

  IControlView* label = panel->GetWidget(kChipCount);
  if (!label) return kTrue;
  const NxRect rowFrame = widget->GetFrame();
  // 75 + 26 = 101, which is 11 points past the last chip's right edge. The label ends at the row's
  // width, so in a 205-point row it gets 104 points.
  const NxReal left = ChipFrame(kChipCount - 1).left + kLabelGap;
  label->Init(WidgetID(0), kZeroRect, 0);
  label->SetFrame({left, kFirstChip.top, rowFrame.Width(), kFirstChip.bottom});
  InterfacePtr<ITextControlData> text(label, kTextControlDataInterfaceID);
  if (text) text->SetString(stored ? ColorThemeToolUtils::GetThemeKindName(kind) : NxString());
  InterfacePtr<IWidgetFont> font(label, kWidgetFontInterfaceID);
  if (font) {
    font->SetFont(kPopupLabelFontID);
    font->SetHiliteFont(kPopupLabelFontID);
  }
  label->Show(stored ? kTrue : kFalse);
  return kTrue;
}

DEFINE_IMPLEMENTATION(ColorThemeToolPopupPanelTreeWidgetMgr, kColorThemeToolPopupPanelTreeWidgetMgrImpl)
