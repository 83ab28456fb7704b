// The host's implementations behind a widget's boss: its panel of children,
// its parent link, and its data (colour, integer, bool, real, reference,
// widget id, text, fonts, check-box state, drop-down choice, tree node).
// Code changes data silently; the user's changes (WidgetActions) announce
// themselves on the widget's subject. Main thread only.
#pragma once

#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/page/IWidgetParent.h"
#include "host/sdk/widget/IPanelControlData.h"
#include "host/sdk/widget/ITreeView.h"
#include "host/sdk/widget/IWidgetData.h"
#include "host/sdk/widget/KwControlView.h"

class PanelControlData final : public CNxUnknown<IPanelControlData> {
 public:
  using CNxUnknown::CNxUnknown;
  ~PanelControlData() override { ReleaseAll(kFalse); }

  int32 Length() const override { return static_cast<int32>(fChildren.size()); }
  IControlView* GetWidget(int32 index) const override;
  IControlView* FindWidget(const WidgetID& id, int32 depth = kMaxSearchDepth) const override;
  void AddWidget(IControlView* widget, int32 position = -1, bool16 invalidate = kTrue) override;
  bool16 RemoveWidget(IControlView* widget, bool16 invalidate = kTrue) override;
  void ReleaseAll(bool16 invalidate = kTrue) override;
  int32 GetIndex(const IControlView* widget) const override;

 private:
  IControlView* OwnView() const;
  std::vector<IControlView*> fChildren;  // one reference each
};

// The nearest enclosing widget with an interface; above the root widget, the
// object that owns the root (its dialog, its popup window), which the host sets.
class WidgetParentWidget final : public CNxUnknown<IWidgetParent> {
 public:
  using CNxUnknown::CNxUnknown;
  INxUnknown* QueryParentFor(const NxIID& iid) const override;

  // Host side: the owner of the root widget on boss (not counted; the owner
  // outlives its widgets).
  static void SetOwner(INxUnknown* rootBoss, INxUnknown* owner);
  static INxUnknown* OwnerOf(INxUnknown* rootBoss);

 private:
  INxUnknown* fOwner = nullptr;
};

class ColorData final : public CNxUnknown<IColorData> {
 public:
  using CNxUnknown::CNxUnknown;
  int32 GetColorSpace() const override { return fSpace; }
  ColorArray GetColorArray() const override { return fComponents; }
  void SetColorData(int32 colorSpace, const ColorArray& components) override {
    fSpace = colorSpace;
    fComponents = components;
  }

 private:
  int32 fSpace = 0;
  ColorArray fComponents;
};

// One value under whichever interface id the class gives it.
template <class I, class T, class Arg = T>
class ValueData final : public CNxUnknown<I> {
 public:
  using CNxUnknown<I>::CNxUnknown;
  void Set(Arg value) override { fValue = value; }
  T Get() const override { return fValue; }

 private:
  T fValue{};
};
using IntData = ValueData<IIntData, int32>;
using RealData = ValueData<IRealData, NxReal>;
using WidgetIDData = ValueData<IWidgetIDData, WidgetID, const WidgetID&>;

class TextControlData final : public CNxUnknown<ITextControlData> {
 public:
  using CNxUnknown::CNxUnknown;
  void SetString(const NxString& text, bool16 invalidate = kTrue, bool16 notifyOfChange = kFalse,
                 bool16 translate = kTrue) override;
  NxString GetString() const override { return fText; }

 private:
  NxString fText;
};

class WidgetFont final : public CNxUnknown<IWidgetFont> {
 public:
  using CNxUnknown::CNxUnknown;
  void SetFont(int32 fontID) override { fFont = fontID; }
  int32 GetFont() const override { return fFont; }
  void SetHiliteFont(int32 fontID) override { fHilite = fontID; }
  int32 GetHiliteFont() const override { return fHilite; }

 private:
  int32 fFont = kDialogWindowFontID;
  int32 fHilite = kDialogWindowFontID;
};

// A check box's state. Only the user's clicks (Click) announce; code that sets
// the state announces too while AnnounceCodeChanges is on (a test switch for
// hosts that announce every change).
class TriStateControlData final : public CNxUnknown<ITriStateControlData> {
 public:
  using CNxUnknown::CNxUnknown;
  void SetState(TriState state, bool16 invalidate = kTrue, bool16 notifyOfChange = kFalse) override;
  TriState GetState() const override { return fState; }

  // Host side: the user's click: checked becomes unchecked, anything else checked.
  void Click();
  static void SetAnnounceCodeChanges(bool announce);

 private:
  void Announce();
  TriState fState = kUnselected;
};

class DropDownListController final : public CNxUnknown<IDropDownListController> {
 public:
  using CNxUnknown::CNxUnknown;
  void Select(int32 index, bool16 invalidate = kTrue, bool16 notifyOfChange = kTrue) override;
  int32 GetSelected() const override { return fSelected; }
  int32 GetItemCount() const override { return static_cast<int32>(fItems.size()); }
  NxString GetItem(int32 index) const override;

  // Host side: the items (from the layout); the user choosing one.
  void SetItems(std::vector<NxString> items) { fItems = std::move(items); }
  void Choose(int32 index);

 private:
  std::vector<NxString> fItems;
  int32 fSelected = -1;
};

class TreeNodeIDData final : public CNxUnknown<ITreeNodeIDData> {
 public:
  using CNxUnknown::CNxUnknown;
  void Set(const NodeID& node) override { fNode = node; }
  const NodeID& Get() const override { return fNode; }

 private:
  NodeID fNode;
};

// Views of the host's own widget classes.
class ControlViewWidget final : public KwControlView {
 public:
  using KwControlView::KwControlView;
};
class PanelViewWidget final : public KwPanelView {
 public:
  using KwPanelView::KwPanelView;
};
class TreeNodeViewWidget final : public KwTreeNodeControlView {
 public:
  using KwTreeNodeControlView::KwTreeNodeControlView;
};
