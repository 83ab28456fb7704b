// The plug-in's resource file: every *.json file of the plug-in's resources/
// folder, read in name order and merged. Each file may hold:
//   "plugin":       {"name": text, "id": id}
//   "classes":      [{"id": id, "name": text, "parent": id, "interfaces": [[iid, impl], ...]}]
//   "addins":       [{"class": id, "interfaces": [[iid, impl], ...]}]   (on classes of others)
//   "translations": {key: text}
//   "layouts":      {name: any JSON}   (kept as JSON text for the widgets that read it)
// An id is a number, a string holding a number ("0xBA01", "47617") or a host
// id name ("kSubjectImpl"). Anything else is reported with the file and the
// place; a file with an error adds nothing.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/sdk/runtime/ClassTable.h"

struct ResourceFile {
  std::string folder;
  std::vector<std::string> files;  // read, in order
  std::string pluginName;
  uint32 pluginId = 0;
  std::vector<ClassDefinition> classes;
  std::vector<std::pair<ClassID, InterfaceEntry>> addIns;
  std::vector<std::pair<std::string, std::u16string>> translations;
  std::map<std::string, std::string> layouts;
  std::vector<std::string> errors;

  // Reads the folder; a missing or empty folder is an error.
  static ResourceFile ReadFolder(const std::string& folder);
  // Merges one file's text (name is for messages).
  void Merge(const std::string& name, const std::string& text);
  // Hands the classes, add-ins and translations to the process's tables.
  void Apply() const;
};
