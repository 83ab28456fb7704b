// WidgetLayout: one 'VIEW' layout of a plug-in's resource file, read and
// checked at start-up (LayoutReader), and the process's table of them, from
// which dialogs, popups and CreateObject(RsrcSpec) build widgets. The table
// is filled while the host starts and emptied when it stops. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/sdk/IDataBase.h"
#include "host/sdk/NxRect.h"
#include "host/sdk/NxString.h"
#include "host/sdk/page/IControlView.h"

struct WidgetLayout {
  ClassID cls;
  WidgetID id;
  std::optional<NxRect> frame;
  bool visible = true;
  bool enabled = true;
  int32 binding = 0;
  std::optional<NxString> text;      // text control data
  std::vector<NxString> items;       // drop-down items
  int32 selected = -1;               // drop-down choice
  std::optional<int32> checkState;   // check box: 0 unchecked, 1 checked, 2 mixed
  std::optional<int32> font;         // widget font id
  uint32 popup = 0;                  // a popup button's panel layout
  ClassID window;                    // a dialog's window class (root only)
  std::vector<WidgetLayout> children;
};

class WidgetLayouts {
 public:
  static void Add(const PluginID& plugin, uint32 rsrcID, WidgetLayout layout);
  static const WidgetLayout* Find(const PluginID& plugin, uint32 rsrcID);
  static void Clear();

  // The layout's widgets, made in db (popups from the plug-in's layouts): the root's IControlView, AddRef'd, with
  // its children added; nil when a widget cannot be made. Observers on the
  // widgets are not attached yet (AttachObservers).
  static IControlView* Build(const WidgetLayout& layout, IDataBase* db, const PluginID& plugin);
  // AutoAttach (AutoDetach) of every observer in the widget tree, parents first.
  static void AttachObservers(IControlView* root);
  static void DetachObservers(IControlView* root);
};
