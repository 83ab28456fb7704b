/*
 * Reads the JSON resource files of a plug-in and joins them into one ResourceFile. ReadFolder
 * takes the files in name order, and Merge has Reader parse each into a separate part before
 * joining it to the whole, so a file with a problem adds only its messages. Merge also finds
 * classes and keys given twice and remembers which file gave them first. Apply is a later step
 * that puts classes, add-ins and translations into the process-wide tables, while layouts stay
 * here as JSON text for LayoutReader.
 */
#include "host/app/core/ResourceFile.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "host/app/core/HostIdNames.h"
#include "host/app/core/ResourceJson.h"
#include "host/sdk/HostText.h"
#include "host/sdk/NxString.h"

// The longest result, "0x" with eight digits and the terminator, takes 11 characters, so 16 are
// enough. 255 gives "0xFF".
std::string Hex(uint32 v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

// Tells text that is no number from a number that does not fit, so that a caller can report which
// it was. *out is written only for kNumber. "31" and "0x1F" both give 31, while an empty text,
// "0x", "-1" and "1 " are kNotANumber.
IdText ParseIdText(const std::string& text, uint32* out) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const std::string digits = text.substr(hex ? 2 : 0);
  const auto isDigit = [hex](char c) {
    // Setting bit 0x20 folds A to F onto a to f, so one range test covers both cases.
    const char lower = static_cast<char>(c | 0x20);
    return (c >= '0' && c <= '9') || (hex && lower >= 'a' && lower <= 'f');
  };
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) return IdText::kNotANumber;
  if (!hex && digits.size() > 1 && digits[0] == '0') return IdText::kNotANumber;  // "010": neither octal nor decimal
  // Leading zeros do not count towards the length: "0x00000000F" has nine digits but one
  // significant. For a text of zeros only, the search answers npos, which min turns into the full
  // size, leaving 0 significant digits.
  const std::size_t significant = digits.size() - std::min(digits.find_first_not_of('0'), digits.size());
  // Limiting the digits first keeps stoull from throwing on a huge text. Ten decimal digits reach
  // at most 9999999999, which fits 64 bits, so a case like 4294967296 is left to the test on the
  // value below.
  if (significant > (hex ? 8u : 10u)) return IdText::kTooLarge;
  const unsigned long long value = std::stoull(digits, nullptr, hex ? 16 : 10);
  if (value > 0xFFFFFFFFull) return IdText::kTooLarge;
  *out = static_cast<uint32>(value);
  return IdText::kNumber;
}

namespace {

using rapidjson::Value;

// Reads one file; every problem is collected into errors with its place.
class Reader {
 public:
  Reader(const std::string& file, std::vector<std::string>& errors) : fFile(file), fErrors(errors) {}

  bool Fail(const std::string& where, const std::string& what) {
    fErrors.push_back(fFile + ": " + where + ": " + what);
    return false;
  }

  // Tries the plain 32-bit number, then a host id name, then number text. Each refusal has its own
  // message, and *out is left alone on failure.
  bool Id(const Value& v, const std::string& where, uint32* out) {
    if (v.IsUint()) {
      *out = v.GetUint();
      return true;
    }
    if (v.IsNumber()) {
      // IsUint has already taken whatever fits, so a whole number here is negative or above
      // 4294967295. Negative ones are caught by IsInt64, and those beyond its range by IsUint64.
      if (v.IsInt64()) return Fail(where, "the number " + std::to_string(v.GetInt64()) + " is outside 32 bits");
      if (v.IsUint64()) return Fail(where, "the number " + std::to_string(v.GetUint64()) + " is outside 32 bits");
      const double d = v.GetDouble();
      // Numbers too big for 64 bits arrive as doubles, so 1e20 gets the range message. 1.5 gets
      // the message below, and so does 1.0, which rapidjson also reads as a double.
      if (d == std::floor(d) && (d < 0 || d > 4294967295.0)) return Fail(where, "the number is outside 32 bits");
      return Fail(where, "an id must be written as a whole number");
    }
    if (!v.IsString()) return Fail(where, "an id must be a number or a string");
    const std::string text(v.GetString(), v.GetStringLength());
    if (auto named = HostIdByName(text)) {
      *out = *named;
      return true;
    }
    switch (ParseIdText(text, out)) {
      case IdText::kNumber: return true;
      case IdText::kTooLarge: return Fail(where, "\"" + text + "\" is outside 32 bits");
      case IdText::kNotANumber: break;
    }
    return Fail(where, "\"" + text + "\" is neither a decimal or 0x-hexadecimal number nor a host id name");
  }

  // Appends the good pairs to out and reports the bad ones, going on to the end of the list. One
  // bad pair is enough to make the answer false.
  bool Interfaces(const Value& v, const std::string& where, std::vector<InterfaceEntry>* out) {
    if (!v.IsArray()) return Fail(where, "\"interfaces\" must be a list of [iid, implementation] pairs");
    bool ok = true;
    // Holds the interfaces of this one list; lists of other classes or add-ins are not compared
    // with it.
    std::unordered_set<uint32> listed;
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
      const std::string at = where + "[" + std::to_string(i) + "]";
      const Value& pair = v[i];
      uint32 iid = 0, impl = 0;
      if (!pair.IsArray() || pair.Size() != 2) {
        ok = Fail(at, "expected [iid, implementation]");
        continue;
      }
      // The second id is not looked at once the first has failed, so a pair gives at most one
      // message.
      if (!Id(pair[0], at, &iid) || !Id(pair[1], at, &impl)) {
        ok = false;
      } else if (iid == 0 || impl == 0) {
        ok = Fail(at, "ids must not be 0");
      } else if (!listed.insert(iid).second) {
        ok = Fail(at, "interface " + Hex(iid) + " is listed twice");
      } else {
        out->push_back({NxIID(iid), ImplementationID(impl)});
      }
    }
    return ok;
  }

  // Reports each key outside the allowed ones, so a misspelling such as "interface" is an error
  // instead of a section that silently has no effect.
  bool Keys(const Value& object, const std::string& where, std::initializer_list<const char*> allowed) {
    bool ok = true;
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
      const std::string key = it->name.GetString();
      if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
        ok = Fail(where, "unknown key \"" + key + "\"");
    }
    return ok;
  }

  // Parses into file; false leaves file partly filled (the caller drops it).
  bool Read(const std::string& text, ResourceFile* file) {
    rapidjson::Document doc;
    std::string problem;
    if (!ResourceJson::Parse(text, &doc, &problem)) {
      fErrors.push_back(fFile + ": " + problem);
      return false;
    }
    if (!doc.IsObject()) return Fail("top", "the file must hold one object");
    bool ok = Keys(doc, "top", {"plugin", "classes", "addins", "translations", "layouts"});
    // HasMember has to come before [], because rapidjson asserts on a missing member. The section
    // readers stand left of && so that each one present is still checked after another has failed.
    if (doc.HasMember("plugin")) ok = Plugin(doc["plugin"], file) && ok;
    if (doc.HasMember("classes")) ok = Classes(doc["classes"], file) && ok;
    if (doc.HasMember("addins")) ok = AddIns(doc["addins"], file) && ok;
    if (doc.HasMember("translations")) ok = Translations(doc["translations"], file) && ok;
    if (doc.HasMember("layouts")) ok = Layouts(doc["layouts"], file) && ok;
    return ok;
  }

 private:
  bool Plugin(const Value& v, ResourceFile* file) {
    if (!v.IsObject()) return Fail("plugin", "must be an object");
    bool ok = Keys(v, "plugin", {"name", "id"});
    if (v.HasMember("name")) {
      if (v["name"].IsString()) file->pluginName = v["name"].GetString();
      else ok = Fail("plugin.name", "must be text");
    }
    // Writing 0 here is the same as giving no id: Merge and the plug-in loader both test for 0.
    if (v.HasMember("id")) ok = Id(v["id"], "plugin.id", &file->pluginId) && ok;
    return ok;
  }

  // Adds a definition even when one of its fields failed; the false answer then makes Merge drop
  // the whole part. Only an entry that is not an object is skipped.
  bool Classes(const Value& v, ResourceFile* file) {
    if (!v.IsArray()) return Fail("classes", "must be a list");
    bool ok = true;
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
      const std::string at = "classes[" + std::to_string(i) + "]";
      const Value& c = v[i];
      if (!c.IsObject()) {
        ok = Fail(at, "must be an object");
        continue;
      }
      ok = Keys(c, at, {"id", "name", "parent", "interfaces"}) && ok;
      ClassDefinition def;
      uint32 id = 0, parent = 0;
      if (!c.HasMember("id")) ok = Fail(at, "a class needs an \"id\"");
      else if (!Id(c["id"], at + ".id", &id)) ok = false;
      else if (id == 0) ok = Fail(at + ".id", "must not be 0");
      // Without a "parent" the variable stays 0, and the class gets ClassID(0) as its parent.
      if (c.HasMember("parent") && !Id(c["parent"], at + ".parent", &parent)) ok = false;
      if (c.HasMember("name")) {
        if (c["name"].IsString()) def.name = c["name"].GetString();
        else ok = Fail(at + ".name", "must be text");
      }
      if (c.HasMember("interfaces") && !Interfaces(c["interfaces"], at + ".interfaces", &def.interfaces)) ok = false;
      def.id = ClassID(id);
      def.parent = ClassID(parent);
      file->classes.push_back(def);
      // Must grow together with classes: Merge and Apply use one index for both, to tell where a
      // class was written.
      file->classPlaces.push_back(fFile + ": " + at);
    }
    return ok;
  }

  bool AddIns(const Value& v, ResourceFile* file) {
    if (!v.IsArray()) return Fail("addins", "must be a list");
    bool ok = true;
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
      const std::string at = "addins[" + std::to_string(i) + "]";
      const Value& a = v[i];
      if (!a.IsObject() || !a.HasMember("class") || !a.HasMember("interfaces")) {
        ok = Fail(at, "expected {\"class\": id, \"interfaces\": [...]}");
        continue;
      }
      ok = Keys(a, at, {"class", "interfaces"}) && ok;
      uint32 target = 0;
      std::vector<InterfaceEntry> entries;
      if (!Id(a["class"], at + ".class", &target) || !Interfaces(a["interfaces"], at + ".interfaces", &entries)) {
        ok = false;
        continue;
      }
      // Flattened to one pair of class and interface per entry, the form in which Apply passes
      // them on. Whether the target class exists is not checked here, as another file or the host
      // may define it.
      for (const InterfaceEntry& e : entries) file->addIns.emplace_back(ClassID(target), e);
    }
    return ok;
  }

  bool Translations(const Value& v, ResourceFile* file) {
    if (!v.IsObject()) return Fail("translations", "must be an object of key: text");
    bool ok = true;
    for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
      const std::string key = it->name.GetString();
      if (!it->value.IsString()) {
        ok = Fail("translations." + key, "must be text");
        continue;
      }
      // rapidjson holds the text as UTF-8, while translations are kept as UTF-16.
      file->translations.emplace_back(key, hosttext::Utf8ToUtf16(it->value.GetString()));
    }
    return ok;
  }

  // Checks only that the section is an object. The widget classes inside can be judged only once
  // the class table is filled, so each layout is written back to JSON text, which outlives the
  // parsed document and is parsed again by LayoutReader.
  bool Layouts(const Value& v, ResourceFile* file) {
    if (!v.IsObject()) return Fail("layouts", "must be an object of name: layout");
    for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
      // Recursive, but ResourceJson bounds the depth.
      rapidjson::StringBuffer buffer;
      rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
      it->value.Accept(writer);
      file->layouts[it->name.GetString()] = buffer.GetString();
    }
    return true;
  }

  std::string fFile;
  std::vector<std::string>& fErrors;
};

}  // namespace

// Parses into a fresh part, so nothing of a failed file reaches the merged result except its
// messages. Only files that passed are listed in files.
void ResourceFile::Merge(const std::string& name, const std::string& text) {
  ResourceFile part;
  Reader reader(name, errors);
  if (!reader.Read(text, &part)) return;
  files.push_back(name);
  if (!part.pluginName.empty()) {
    // Files may repeat the same name freely. A different one is reported, and the later file's
    // name stands; fPluginNameFile moves with it so the next message names the right file. The id
    // below follows the same rule.
    if (!pluginName.empty() && pluginName != part.pluginName)
      errors.push_back(name + ": plugin.name: \"" + part.pluginName + "\" differs from \"" + pluginName +
                       "\" given by " + fPluginNameFile);
    pluginName = part.pluginName;
    fPluginNameFile = name;
  }
  if (part.pluginId != 0) {
    if (pluginId != 0 && pluginId != part.pluginId)
      errors.push_back(name + ": plugin.id: " + Hex(part.pluginId) + " differs from " + Hex(pluginId) +
                       " given by " + fPluginIdFile);
    pluginId = part.pluginId;
    fPluginIdFile = name;
  }
  for (std::size_t i = 0; i < part.classes.size(); ++i) {
    const uint32 id = part.classes[i].id.Get();
    // Stores the index the class will have once it is pushed: with three classes so far, a new id
    // maps to 3. If the id is known, emplace changes nothing and known leads to the first
    // definition, whose place goes into the message and which stays in force.
    const auto [known, added] = fClassIndex.emplace(id, classes.size());
    if (!added) {
      errors.push_back(part.classPlaces[i] + ".id: class " + Hex(id) + " is defined by " +
                       classPlaces[known->second] + " too");
      continue;
    }
    classes.push_back(part.classes[i]);
    classPlaces.push_back(part.classPlaces[i]);
  }
  // Appended without a search for duplicates, since several add-ins may extend one class.
  addIns.insert(addIns.end(), part.addIns.begin(), part.addIns.end());
  for (auto& [key, text16] : part.translations) {
    // The map remembers which file gave a key, and the first text stays. A key repeated within one
    // file is caught here too, as the part keeps its translations in a list.
    const auto [earlier, added] = fTranslationFiles.emplace(key, name);
    if (added) translations.emplace_back(key, std::move(text16));
    else errors.push_back(name + ": translations." + key + ": given by " + earlier->second + " too");
  }
  for (auto& [key, layout] : part.layouts) {
    // Same rule as for translations: the first file to give a layout name keeps it.
    const auto [earlier, added] = fLayoutFiles.emplace(key, name);
    if (added) layouts.emplace(key, std::move(layout));
    else errors.push_back(name + ": layouts." + key + ": given by " + earlier->second + " too");
  }
}

// Answers what could be read, with the problems in errors; a folder that cannot be read gives a
// result with only its folder and that message.
ResourceFile ResourceFile::ReadFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  ResourceFile result;
  result.folder = folder;
  std::error_code ec;
  std::vector<fs::path> paths;
  // The forms taking an error_code report through ec instead of throwing, and an error while
  // listing ends the loop.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".json" && it->is_regular_file(ec)) paths.push_back(it->path());
  }
  if (ec) {
    result.errors.push_back(folder + ": cannot read the resource folder: " + ec.message());
    return result;
  }
  // Directory order is unspecified. Sorting by file name makes the outcome repeatable, since Merge
  // depends on the order for which duplicate stays and which file a message blames.
  std::sort(paths.begin(), paths.end(), [](const fs::path& a, const fs::path& b) {
    return a.filename().string() < b.filename().string();
  });
  if (paths.empty()) result.errors.push_back(folder + ": no resource files (*.json)");
  for (const fs::path& p : paths) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A stream that could not be opened has failed without reaching the end, which is the case
    // this catches.
    if (!in.good() && !in.eof()) {
      result.errors.push_back(p.string() + ": cannot be read");
      continue;
    }
    result.Merge(p.filename().string(), text.str());
  }
  return result;
}

// Puts the merged result into the process-wide tables and returns the new problems instead of
// adding them to errors. A class defined already keeps its definition and is skipped, and the rest
// still goes in.
std::vector<std::string> ResourceFile::Apply() const {
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    if (ClassTable::IsDefined(classes[i].id)) {
      problems.push_back(classPlaces[i] + ".id: class " + Hex(classes[i].id.Get()) +
                         " is defined already (by the host or another plug-in)");
      continue;
    }
    ClassTable::Define(classes[i]);
  }
  // Comes after the loop above so that an add-in can extend a class from these same files.
  for (const auto& [target, entry] : addIns) ClassTable::AddIn(target, entry);
  for (const auto& [key, text] : translations) TranslationTable::Set(key, text);
  return problems;
}
