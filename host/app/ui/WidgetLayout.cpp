/*
 * Keeps the widget layouts by plug-in and resource id, and turns one into a live tree of widgets.
 * Build makes the root object, sets its view and then its data, and calls itself for the children,
 * so a panel is only given finished children. Observers are a separate step over the finished
 * tree, which ForEachWidget walks. Find points into the table, so its result must not be used
 * after Clear.
 */
#include "host/app/ui/WidgetLayout.h"

#include "host/app/ui/Popups.h"
#include "host/app/ui/WidgetObjects.h"
#include "host/sdk/IObserver.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"

namespace {
std::map<std::pair<uint32, uint32>, WidgetLayout>& Table() {
  static std::map<std::pair<uint32, uint32>, WidgetLayout> table;
  return table;
}

void ApplyData(const WidgetLayout& layout, IControlView* view) {
  if (layout.text) {
    InterfacePtr<ITextControlData> text(view, kTextControlDataInterfaceID);
    if (text) text->SetString(*layout.text, kFalse);
  }
  if (!layout.items.empty() || layout.selected >= 0) {
    InterfacePtr<IDropDownListController> list(view, kDropDownListControllerInterfaceID);
    if (list) {
      // The items go in before the choice, because Select checks the index against the item count:
      // with three items 2 stays 2, on a still empty list it would become -1.
      static_cast<DropDownListController*>(list.get())->SetItems(layout.items);
      list->Select(layout.selected, kFalse, kFalse);
    }
  }
  if (layout.checkState) {
    InterfacePtr<ITriStateControlData> box(view, kTriStateControlDataInterfaceID);
    if (box) box->SetState(static_cast<ITriStateControlData::TriState>(*layout.checkState), kFalse, kFalse);
  }
  if (layout.font) {
    InterfacePtr<IWidgetFont> font(view, kWidgetFontInterfaceID);
    if (font) {
      font->SetFont(*layout.font);
      font->SetHiliteFont(*layout.font);
    }
  }
}

template <class Fn>
void ForEachWidget(IControlView* view, Fn&& fn) {
  fn(view);
  InterfacePtr<IPanelControlData> panel(view, kPanelControlDataInterfaceID);
  // A widget without a panel ends the walk here, since panel is tested before Length is called.
  for (int32 i = 0; panel && i < panel->Length(); ++i) ForEachWidget(panel->GetWidget(i), fn);
}
}  // namespace

void WidgetLayouts::Add(const PluginID& plugin, uint32 rsrcID, WidgetLayout layout) {
  Table()[{plugin.Get(), rsrcID}] = std::move(layout);
}

const WidgetLayout* WidgetLayouts::Find(const PluginID& plugin, uint32 rsrcID) {
  const auto found = Table().find({plugin.Get(), rsrcID});
  return found == Table().end() ? nullptr : &found->second;
}

void WidgetLayouts::Clear() { Table().clear(); }

IControlView* WidgetLayouts::Build(const WidgetLayout& layout, IDataBase* db, const PluginID& plugin) {
  InterfacePtr<IControlView> view(static_cast<IControlView*>(::CreateObject(layout.cls, kControlViewInterfaceID, db)));
  if (!view) return nullptr;
  view->SetWidgetID(layout.id);
  if (layout.frame) view->SetFrame(*layout.frame, kFalse);
  view->SetFrameBinding(layout.binding);
  view->Show(layout.visible ? kTrue : kFalse);
  view->Enable(layout.enabled ? kTrue : kFalse, kFalse);
  ApplyData(layout, view.get());
  InterfacePtr<IPopupButton> popup(view, kPopupButtonInterfaceID);
  // The plug-in goes along with the popup's id because the table is keyed by both.
  if (popup) static_cast<PopupButton*>(popup.get())->SetPopupLayout(plugin, layout.popup);
  if (!layout.children.empty()) {
    InterfacePtr<IPanelControlData> panel(view, kPanelControlDataInterfaceID);
    if (!panel) return nullptr;
    for (const WidgetLayout& child : layout.children) {
      InterfacePtr<IControlView> made(Build(child, db, plugin));
      // One child that cannot be made fails the whole tree, so a caller never gets a partly filled
      // panel.
      if (!made) return nullptr;
      // The panel takes its own reference and made drops the one from Build. Position -1 appends,
      // which keeps the layout's order.
      panel->AddWidget(made.get(), -1, kFalse);
    }
  }
  // Hands the reference to the caller; otherwise view would release the root on return.
  return view.forget();
}

void WidgetLayouts::AttachObservers(IControlView* root) {
  ForEachWidget(root, [](IControlView* v) {
    InterfacePtr<IObserver> observer(v, kObserverInterfaceID);
    if (observer) observer->AutoAttach();
  });
}

void WidgetLayouts::DetachObservers(IControlView* root) {
  ForEachWidget(root, [](IControlView* v) {
    InterfacePtr<IObserver> observer(v, kObserverInterfaceID);
    if (observer) observer->AutoDetach();
  });
}
