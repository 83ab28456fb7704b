/*
 * Turns the JSON text of each layout in a plug-in's resources into a tree of WidgetLayout and adds
 * it to WidgetLayouts under the plug-in and the resource id. Reader descends the tree recursively,
 * writing into the layout as it goes and collecting a message with its place for a problem.
 * Checking goes on after a failure, so one run can report several problems, and a layout is added
 * only when its whole tree passed. Widget and window classes are looked up in ClassTable, so they
 * must be defined before Read is called.
 */
#include "host/app/core/LayoutReader.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "host/app/core/HostIdNames.h"
#include "host/app/ui/WidgetLayout.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/widget/WidgetIDs.h"

namespace {

using rapidjson::Value;

// Resolves the class to its full list of interfaces and searches that. An undefined class answers
// false before it is resolved, and so does a class whose resolving fails, whatever entries came
// back.
bool HasInterface(const ClassID& cls, const NxIID& iid) {
  if (!ClassTable::IsDefined(cls)) return false;
  bool ok = false;
  const std::vector<InterfaceEntry> entries = ClassTable::Resolve(cls, &ok);
  return ok && std::any_of(entries.begin(), entries.end(), [&](const InterfaceEntry& e) { return e.iid == iid; });
}

class Reader {
 public:
  Reader(std::string prefix, std::vector<std::string>& errors) : fPrefix(std::move(prefix)), fErrors(errors) {}

  // The constant false lets a check report and fail in one statement, as in ok = Fail(...).
  bool Fail(const std::string& where, const std::string& what) {
    fErrors.push_back(fPrefix + where + ": " + what);
    return false;
  }

  // Tries a JSON number, then a host id name, then number text, so 16, "16" and "0x10" all give
  // 16. On failure *out keeps its old value; Widget therefore starts its id at 0.
  bool Id(const Value& v, const std::string& where, uint32* out) {
    if (v.IsUint()) {
      *out = v.GetUint();
      return true;
    }
    if (v.IsString()) {
      const std::string text(v.GetString(), v.GetStringLength());
      if (auto named = HostIdByName(text)) {
        *out = *named;
        return true;
      }
      if (ParseIdText(text, out) == IdText::kNumber) return true;
    }
    return Fail(where, "not an id (a 32-bit number, a decimal or 0x-hexadecimal string, or a host id name)");
  }

  bool Int(const Value& v, const std::string& where, int32* out) {
    if (!v.IsInt()) return Fail(where, "must be a 32-bit integer");
    *out = v.GetInt();
    return true;
  }

  bool Text(const Value& v, const std::string& where, NxString* out) {
    if (!v.IsString()) return Fail(where, "must be a string");
    *out = NxString(std::string(v.GetString(), v.GetStringLength()).c_str());
    return true;
  }

  bool Widget(const Value& v, const std::string& where, bool root, WidgetLayout* out) {
    if (!v.IsObject()) return Fail(where, "a widget must be an object");
    bool ok = true;
    bool hasClass = false;
    for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
      const std::string key = it->name.GetString();
      const std::string at = where + "." + key;
      const Value& value = it->value;
      uint32 id = 0;
      int32 n = 0;
      if (key == "class") {
        hasClass = true;
        if (!Id(value, at, &id)) {
          ok = false;
        } else if (!HasInterface(ClassID(id), kControlViewInterfaceID)) {
          // The added text tells a class that exists but is no widget from one that is not defined
          // at all.
          ok = Fail(at, "unknown widget class " + Hex(id) +
                            (ClassTable::IsDefined(ClassID(id)) ? " (the class has no IControlView)" : ""));
        }
        // Reached after a failed check too; ok is false by then, so Read drops the layout.
        out->cls = ClassID(id);
      } else if (key == "id") {
        // The call stands left of && so that it still runs, and reports, when an earlier key has
        // failed.
        ok = Id(value, at, &id) && ok;
        out->id = WidgetID(id);
      } else if (key == "frame") {
        // The array test must come first, since Size and Begin are valid only on an array, and the
        // four elements are indexed below.
        if (!value.IsArray() || value.Size() != 4 ||
            !std::all_of(value.Begin(), value.End(), [](const Value& e) { return e.IsNumber(); })) {
          ok = Fail(at, "must be [left, top, right, bottom]");
          continue;
        }
        out->frame = NxRect(value[0].GetDouble(), value[1].GetDouble(), value[2].GetDouble(), value[3].GetDouble());
      } else if (key == "visible" || key == "enabled") {
        if (!value.IsBool()) {
          ok = Fail(at, "must be true or false");
          continue;
        }
        (key == "visible" ? out->visible : out->enabled) = value.GetBool();
      } else if (key == "binding") {
        ok = Int(value, at, &out->binding) && ok;
      } else if (key == "text") {
        // The optional must hold a string before Text can write into it. It also keeps an empty
        // text distinct from no text.
        out->text.emplace();
        ok = Text(value, at, &*out->text) && ok;
      } else if (key == "items") {
        if (!value.IsArray()) {
          ok = Fail(at, "must be a list of texts");
          continue;
        }
        for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
          NxString item;
          ok = Text(value[i], at + "[" + std::to_string(i) + "]", &item) && ok;
          out->items.push_back(item);
        }
      } else if (key == "selected") {
        ok = Int(value, at, &out->selected) && ok;
      } else if (key == "checked") {
        if (!Int(value, at, &n) || n < 0 || n > 2) {
          ok = Fail(at, "must be 0 (unchecked), 1 (checked) or 2 (mixed)");
          continue;
        }
        out->checkState = n;
      } else if (key == "font") {
        ok = Int(value, at, &n) && ok;
        out->font = n;
      } else if (key == "popup") {
        ok = Id(value, at, &out->popup) && ok;
      } else if (key == "window" && root) {
        // On a child, root is false and this key falls through to the unknown-key report.
        if (!Id(value, at, &id)) {
          ok = false;
        } else if (!HasInterface(ClassID(id), kWindowInterfaceID) ||
                   !HasInterface(ClassID(id), kDialogInterfaceID)) {
          ok = Fail(at, "unknown window class " + Hex(id) + " (a window class has IWindow and IDialog)");
        }
        out->window = ClassID(id);
      } else if (key == "children") {
        if (!value.IsArray()) {
          ok = Fail(at, "must be a list of widgets");
          continue;
        }
        // Sized before the loop so that each child is filled in place by its index.
        out->children.resize(value.Size());
        for (rapidjson::SizeType i = 0; i < value.Size(); ++i)
          ok = Widget(value[i], at + "[" + std::to_string(i) + "]", false, &out->children[i]) && ok;
      } else {
        ok = Fail(at, "unknown key");
      }
    }
    // Tested after the loop because the keys of an object may come in any order.
    if (!hasClass) ok = Fail(where, "a widget needs a \"class\"");
    return ok;
  }

 private:
  std::string fPrefix;
  // Refers to the caller's list, so a Reader must not outlive it.
  std::vector<std::string>& fErrors;
};

}  // namespace

// Gives each layout its own Reader on a shared error list, so a bad one does not stop the next.
// Names go straight to ParseIdText: "0x1F4" means resource 500, while a host id name is refused
// here.
std::vector<std::string> LayoutReader::Read(const ResourceFile& resources, const PluginID& plugin) {
  std::vector<std::string> errors;
  for (const auto& [name, text] : resources.layouts) {
    Reader reader(resources.LayoutFile(name) + ": layouts.", errors);
    uint32 rsrcID = 0;
    if (ParseIdText(name, &rsrcID) != IdText::kNumber) {
      reader.Fail(name, "a layout is named by its resource id");
      continue;
    }
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    WidgetLayout layout;
    if (!doc.HasParseError() && reader.Widget(doc, name, true, &layout))
      WidgetLayouts::Add(plugin, rsrcID, std::move(layout));
  }
  return errors;
}
