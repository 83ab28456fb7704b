// The plug-in's resource file: every *.json file of the plug-in's resources/
// folder, read in name order and merged. Each file may hold:
//   "plugin":       {"name": text, "id": id}
//   "classes":      [{"id": id, "name": text, "parent": id, "interfaces": [[iid, impl], ...]}]
//   "addins":       [{"class": id, "interfaces": [[iid, impl], ...]}]   (on classes of others)
//   "translations": {key: text}
//   "layouts":      {name: any JSON}   (kept as JSON text for the widgets that read it)
// An id is a number, a string holding a decimal or 0x-hexadecimal number
// ("47617", "0xBA01") or a host id name ("kSubjectImpl"); it fits in 32 bits.
// The text follows the rules of ResourceJson (depth, repeated keys, NUL).
// Anything else, and anything given twice (a class id, a plug-in id, a
// translation, a layout), is reported with the file and the place (both
// files for a repeat across files); a file with an error adds nothing.
// Main thread.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/sdk/runtime/ClassTable.h"

// The number a string id spells: decimal digits without a leading zero, or
// 0x and hexadecimal digits. Nothing else, not even white space or a sign.
enum class IdText { kNumber, kTooLarge, kNotANumber };
IdText ParseIdText(const std::string& text, uint32* out);
// "0x" and the number in upper-case hexadecimal, as messages write ids.
std::string Hex(uint32 v);

struct ResourceFile {
  std::string folder;
  std::vector<std::string> files;  // read, in order
  std::string pluginName;
  uint32 pluginId = 0;
  std::vector<ClassDefinition> classes;
  std::vector<std::string> classPlaces;  // beside classes: "file: classes[i]"
  std::vector<std::pair<ClassID, InterfaceEntry>> addIns;
  std::vector<std::pair<std::string, std::u16string>> translations;
  std::map<std::string, std::string> layouts;
  std::vector<std::string> errors;

  // Reads the folder; a missing or empty folder is an error.
  static ResourceFile ReadFolder(const std::string& folder);
  // Merges one file's text (name is for messages).
  void Merge(const std::string& name, const std::string& text);
  // Hands the classes, add-ins and translations to the process's tables;
  // answers the problems found there (a class the process has already).
  std::vector<std::string> Apply() const;
  // The file that gave a layout ("" for none).
  std::string LayoutFile(const std::string& name) const {
    const auto found = fLayoutFiles.find(name);
    return found == fLayoutFiles.end() ? std::string() : found->second;
  }

 private:
  // Which file gave what, for the messages about repeats.
  std::string fPluginNameFile;
  std::string fPluginIdFile;
  std::unordered_map<uint32, std::size_t> fClassIndex;  // class id -> index in classes
  std::unordered_map<std::string, std::string> fTranslationFiles;
  std::unordered_map<std::string, std::string> fLayoutFiles;
};
