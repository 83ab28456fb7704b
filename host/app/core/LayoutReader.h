// LayoutReader: turns the 'VIEW' layouts of a plug-in's resource file into
// WidgetLayouts, once the classes of every plug-in are known. A layout is
// named by its resource id; each widget is an object:
//   {"class": id, "id": id, "frame": [left, top, right, bottom],
//    "visible": bool, "enabled": bool, "binding": int, "text": text,
//    "items": [text, ...], "selected": int, "checked": 0 | 1 | 2,
//    "font": int, "popup": id, "window": id (root only), "children": [...]}
// An unknown key, a bad id, a class that is not defined or is no widget (no
// IControlView), a window class without IWindow: each is reported with the
// file and the place, and the layout is left out. Main thread.
#pragma once

#include <string>
#include <vector>

#include "host/app/core/ResourceFile.h"

class LayoutReader {
 public:
  // Adds the plug-in's layouts to WidgetLayouts; answers the problems.
  static std::vector<std::string> Read(const ResourceFile& resources, const PluginID& plugin);
};
