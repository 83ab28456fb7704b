/*
 * Plays a JSON script of user actions against the front layout view and reports what each one
 * caused. ScriptReader first turns the whole script into Action values, and a single error there
 * keeps all of it from being played. Session then sends the actions one by one as pointer, key,
 * tool or widget input, remembering the last pointer position between them. Around each action the
 * runner notes the lengths of the host's record lists and a digest of the page colours, so that
 * the step's report holds just what was added or changed. The run ends at the first action that
 * adds an error.
 */
#include "host/app/testing/ScenarioRunner.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "host/app/core/UsageReporter.h"
#include "host/app/page/LayoutView.h"
#include "host/app/page/LayoutViewState.h"
#include "host/app/page/PageModel.h"
#include "host/app/tools/ToolBoxUtils.h"
#include "host/app/tools/ToolRecords.h"
#include "host/app/tools/UserInput.h"
#include "host/app/ui/WidgetActions.h"
#include "host/sdk/HostText.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/page/ILayoutViewData.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/runtime/HostRecords.h"
#include "host/sdk/tool/ITool.h"

namespace {

using rapidjson::Value;

// One checked step of the script. The kind decides which of the other members mean something; the
// rest keep their defaults, and a null key or a false hasPoint tells Label and Run that none was
// given.
struct Action {
  enum class Kind {
    kSelect, kMove, kPress, kDrag, kRelease, kClick, kKey, kKeyDown, kKeyUp, kNote,
    kClickWidget, kHoverWidget, kDragWidget,
  };
  Kind kind = Kind::kNote;
  std::string label;
  ClassID tool;
  bool hasPoint = false;
  NxPoint point;
  uint32 modifiers = 0;
  int32 clicks = 1;
  int32 steps = 1;
  VirtualKey key;
  WidgetID widget;
};

struct KeyName {
  const char* name;
  VirtualKey key;
};
// Matched with exact case when a script is read, and searched the other way round, from key to
// name, when a label is written.
constexpr KeyName kKeyNames[] = {
    {"Left", kVirtualLeftArrowKey}, {"Right", kVirtualRightArrowKey}, {"Up", kVirtualUpArrowKey},
    {"Down", kVirtualDownArrowKey}, {"Esc", kVirtualEscapeKey},       {"Cmd", kVirtualCmdKey},
    {"Shift", kVirtualShiftKey},    {"Alt", kVirtualOptionAltKey},
};

struct ModifierName {
  const char* name;
  uint32 bit;
};
constexpr ModifierName kModifierNames[] = {
    {"shift", kShiftModifier}, {"alt", kOptionAltModifier}, {"cmd", kCommandModifier}};

struct ActionName {
  const char* name;
  Action::Kind kind;
};
// Maps a step's member name to its kind. A new kind needs a row here as well as a case in
// ScriptReader::Step and in Session::Run.
constexpr ActionName kActionNames[] = {
    {"select", Action::Kind::kSelect},   {"move", Action::Kind::kMove},       {"press", Action::Kind::kPress},
    {"drag", Action::Kind::kDrag},       {"release", Action::Kind::kRelease}, {"click", Action::Kind::kClick},
    {"key", Action::Kind::kKey},         {"keyDown", Action::Kind::kKeyDown}, {"keyUp", Action::Kind::kKeyUp},
    {"note", Action::Kind::kNote},       {"clickWidget", Action::Kind::kClickWidget},
    {"hoverWidget", Action::Kind::kHoverWidget}, {"dragWidget", Action::Kind::kDragWidget},
};

std::string Hex(uint32 v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

// The alpha byte is kept and zeros are padded, so opaque green reads "#FF00FF00". A colour that is
// absent is "none", which differs from a fully transparent one, "#00000000".
std::string Colour(bool has, uint32 argb) {
  if (!has) return "none";
  char text[16];
  std::snprintf(text, sizeof text, "#%08X", argb);
  return text;
}

// The stream's default precision of six significant digits applies, so large coordinates are
// shortened in the text. The Action keeps the full value.
std::string Point(const NxPoint& p) {
  std::ostringstream out;
  out << "(" << p.x << ", " << p.y << ")";
  return out.str();
}

// Text that starts with a digit is read as a number and never as a name. Base 0 accepts decimal,
// 0x-hexadecimal and leading-zero octal: "0x1A" is 26 and "010" is 8. Zero and trailing characters
// give no class. Other text has to equal the name of a class in the ClassTable.
std::optional<ClassID> ClassByName(const std::string& text) {
  if (!text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) != 0)) {
    char* end = nullptr;
    const unsigned long v = std::strtoul(text.c_str(), &end, 0);
    if (end && *end == '\0' && v != 0 && v <= 0xFFFFFFFFul) return ClassID(static_cast<uint32>(v));
    return std::nullopt;
  }
  for (const ClassID& cls : ClassTable::Classes())
    if (ClassTable::NameOf(cls) == text) return cls;
  return std::nullopt;
}

// Turns the script into actions and appends its complaints to the caller's error list, each with
// the path of the offending member, such as "steps[2].clicks". The list is held by reference and
// must outlive the reader.
class ScriptReader {
 public:
  explicit ScriptReader(std::vector<std::string>& errors) : fErrors(errors) {}

  std::vector<Action> Read(const Value& script) {
    std::vector<Action> actions;
    // The order of the tests matters: RapidJSON asserts when members are counted on a non-object
    // or a missing member is indexed, so each test guards the next.
    if (!script.IsObject() || script.MemberCount() != 1 || !script.HasMember("steps") ||
        !script["steps"].IsArray()) {
      fErrors.push_back("script: must be an object with one member, \"steps\", a list");
      return actions;
    }
    const Value& steps = script["steps"];
    for (rapidjson::SizeType i = 0; i < steps.Size(); ++i) {
      Action a;
      // A bad step is left out and reading goes on, so one run shows the errors of the whole
      // script. The returned list is therefore complete only if no error was added.
      if (Step(steps[i], "steps[" + std::to_string(i) + "]", a)) actions.push_back(a);
    }
    return actions;
  }

 private:
  bool Fail(const std::string& where, const std::string& what) {
    fErrors.push_back(where + ": " + what);
    return false;
  }

  // Works in three passes: find the single member that names the action, read its argument, then
  // check the optional members against the kind found. The label comes last, because it is built
  // from the results.
  bool Step(const Value& v, const std::string& where, Action& a) {
    if (!v.IsObject()) return Fail(where, "must be an object");
    const ActionName* found = nullptr;
    for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
      const std::string name = m->name.GetString();
      // These accompany an action and are checked below, once the kind is known. Here "steps" is
      // the number of moves in a drag, not the script's outer list.
      if (name == "modifiers" || name == "clicks" || name == "steps" || name == "to") continue;
      const ActionName* action = nullptr;
      for (const ActionName& n : kActionNames)
        if (name == n.name) action = &n;
      if (!action) return Fail(where + "." + name, "is not a step");
      // Members of an object have no order to play them in, so two actions need two steps. A
      // repeated member, such as "move" twice, is caught here too.
      if (found) return Fail(where, "has two actions, " + std::string(found->name) + " and " + name);
      found = action;
    }
    if (!found) return Fail(where, "has no action");
    a.kind = found->kind;
    const std::string at = where + "." + found->name;
    const Value& arg = v[found->name];
    bool ok = true;
    switch (a.kind) {
      case Action::Kind::kSelect: {
        const std::optional<ClassID> cls = arg.IsString() ? ClassByName(arg.GetString()) : std::nullopt;
        if (!cls) return Fail(at, "must name a defined class");
        a.tool = *cls;
        a.label = std::string("select ") + arg.GetString();
        break;
      }
      case Action::Kind::kRelease:
        // A null argument leaves hasPoint false, and Session::Run then releases at the last
        // pointer position. Anything else falls through and must be a point.
        if (arg.IsNull()) break;
        [[fallthrough]];
      case Action::Kind::kMove:
      case Action::Kind::kPress:
      case Action::Kind::kDrag:
      case Action::Kind::kClick:
        ok = ReadPoint(arg, at, a);
        break;
      case Action::Kind::kKey:
      case Action::Kind::kKeyDown:
      case Action::Kind::kKeyUp:
        ok = ReadKey(arg, at, a);
        break;
      case Action::Kind::kNote:
        if (!arg.IsString()) return Fail(at, "must be a text");
        a.label = std::string("note: ") + arg.GetString();
        break;
      case Action::Kind::kClickWidget:
      case Action::Kind::kHoverWidget:
      case Action::Kind::kDragWidget: {
        // Accepts a JSON number, a numeric text or a class name. JSON has no hexadecimal numbers,
        // which is why ids in that form come as text, such as "0x1A".
        const std::optional<ClassID> id = arg.IsUint() ? ClassID(arg.GetUint())
                                          : arg.IsString() ? ClassByName(arg.GetString())
                                                           : std::nullopt;
        if (!id) return Fail(at, "must be a widget id (a number or a 0x-hexadecimal text)");
        a.widget = WidgetID(id->Get());
        a.label = std::string(found->name) + " " + Hex(id->Get());
        if (a.kind == Action::Kind::kDragWidget) {
          if (!v.HasMember("to")) return Fail(where, "a dragWidget step needs \"to\": [x, y]");
          ok = ReadPoint(v["to"], where + ".to", a);
          if (ok) a.label += " to " + Point(a.point);
        }
        break;
      }
    }
    // Tested ahead of ok, so a step with both a bad point and a stray "to" reports the two errors
    // together.
    if (v.HasMember("to") && a.kind != Action::Kind::kDragWidget) return Fail(where + ".to", "goes with dragWidget only");
    if (!ok) return false;
    if (v.HasMember("modifiers") && !ReadModifiers(v["modifiers"], where + ".modifiers", a)) return false;
    if (v.HasMember("clicks")) {
      const Value& c = v["clicks"];
      if (a.kind != Action::Kind::kPress && a.kind != Action::Kind::kClick)
        return Fail(where + ".clicks", "goes with press or click only");
      if (!c.IsInt() || c.GetInt() < 1 || c.GetInt() > 2) return Fail(where + ".clicks", "must be 1 or 2");
      a.clicks = c.GetInt();
    }
    if (v.HasMember("steps")) {
      const Value& s = v["steps"];
      if (a.kind != Action::Kind::kDrag) return Fail(where + ".steps", "goes with drag only");
      // The lower bound also keeps Session::Run from dividing by zero when it works out the
      // fraction of a drag.
      if (!s.IsInt() || s.GetInt() < 1 || s.GetInt() > 1000) return Fail(where + ".steps", "must be 1 to 1000");
      a.steps = s.GetInt();
    }
    // Select, note and the widget actions have set their own labels above. The others are
    // described from the finished action, so this has to follow the reading of modifiers, clicks
    // and steps.
    if (a.label.empty()) a.label = std::string(found->name) + Label(a);
    return true;
  }

  // Builds the part after the action's name. A drag to [10, 20] with shift and 5 steps is labelled
  // "drag (10, 20) shift in 5 step(s)"; a press with 2 clicks ends in "double".
  static std::string Label(const Action& a) {
    std::string text;
    if (a.hasPoint) text += " " + Point(a.point);
    if (!a.key.IsNull()) {
      text += " ";
      const KeyName* named = nullptr;
      for (const KeyName& k : kKeyNames)
        if (k.key == a.key) named = &k;
      text += named ? named->name : hosttext::Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(a.key.GetChar())));
    }
    for (const ModifierName& m : kModifierNames)
      if (a.modifiers & m.bit) text += std::string(" ") + m.name;
    if (a.kind == Action::Kind::kDrag) text += " in " + std::to_string(a.steps) + " step(s)";
    if (a.clicks == 2) text += " double";
    return text;
  }

  // Checks the array and its size before touching the elements. Nothing is written to the action
  // unless both numbers pass.
  bool ReadPoint(const Value& v, const std::string& at, Action& a) {
    if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber() || !std::isfinite(v[0].GetDouble()) ||
        !std::isfinite(v[1].GetDouble()) || std::fabs(v[0].GetDouble()) > 1e7 || std::fabs(v[1].GetDouble()) > 1e7)
      return Fail(at, "must be a point [x, y] of finite numbers within 1e7");
    a.hasPoint = true;
    a.point = NxPoint(v[0].GetDouble(), v[1].GetDouble());
    return true;
  }

  bool ReadKey(const Value& v, const std::string& at, Action& a) {
    if (!v.IsString()) return Fail(at, "must name a key");
    const std::string name = v.GetString();
    // The key starts out null, so a null after this loop means that no name matched.
    for (const KeyName& k : kKeyNames)
      if (name == k.name) a.key = k.key;
    if (a.key.IsNull()) {
      const std::u16string text = hosttext::Utf8ToUtf16(name);
      // Exactly one UTF-16 unit is allowed and control characters are refused. A character outside
      // the basic plane takes two units and fails. Case is kept, so "a" and "A" give different
      // keys.
      if (text.size() != 1 || text[0] < 0x20) return Fail(at, "must be one character or a key's name");
      a.key = VirtualKey(static_cast<uint16>(text[0]));
    }
    return true;
  }

  // The bits are combined with OR, so order and repeats make no difference, and an empty list
  // means no modifiers.
  bool ReadModifiers(const Value& v, const std::string& at, Action& a) {
    if (!v.IsArray()) return Fail(at, "must be a list of shift, alt, cmd");
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
      const ModifierName* found = nullptr;
      for (const ModifierName& m : kModifierNames)
        if (v[i].IsString() && std::string(v[i].GetString()) == m.name) found = &m;
      if (!found) return Fail(at + "[" + std::to_string(i) + "]", "must be shift, alt or cmd");
      a.modifiers |= found->bit;
    }
    return true;
  }

  std::vector<std::string>& fErrors;
};

// What a user sees of each page item: its colours.
using PageDigest = std::map<uint32, std::string>;

const char* KindName(PageObjectKind kind) {
  switch (kind) {
    case PageObjectKind::kGraphicFrame: return "frame";
    case PageObjectKind::kImage: return "image";
    case PageObjectKind::kTextFrame: return "text frame";
    case PageObjectKind::kTextModel: return "text";
    case PageObjectKind::kTable: return "table";
    case PageObjectKind::kInline: return "inline";
    case PageObjectKind::kGroup: return "group";
    default: return "object";
  }
}

// Adds an entry for this object, then walks its children, content and text model. Spreads and
// documents get no entry of their own but are still walked. A UID without a page object ends its
// branch, and a text model without characters adds no entry.
void Digest(IDataBase* db, UID uid, PageDigest& digest) {
  const PageObject* object = PageModel::Find(db, uid);
  if (!object) return;
  std::string text;
  if (object->kind == PageObjectKind::kTextModel) {
    // Runs of equal colour, as "#colour xN".
    for (std::size_t i = 0; i < object->charArgb.size();) {
      // A run covers at least the character at i, so i moves forward on each round. Three black
      // characters followed by two red ones give "#FF000000 x3 #FFFF0000 x2".
      std::size_t j = i;
      while (j < object->charArgb.size() && object->charArgb[j] == object->charArgb[i]) ++j;
      text += (text.empty() ? "" : " ") + Colour(true, object->charArgb[i]) + " x" + std::to_string(j - i);
      i = j;
    }
  } else if (object->kind != PageObjectKind::kSpread && object->kind != PageObjectKind::kDocument) {
    // The weight is written only when there is a stroke, so changing the weight of an unstroked
    // item does not show up as a page change.
    const GraphicAttributes& g = object->attributes;
    std::ostringstream out;
    out << "fill " << Colour(g.hasFill, g.fillArgb) << ", stroke " << Colour(g.hasStroke, g.strokeArgb);
    if (g.hasStroke) out << " " << g.strokeWeight << " pt";
    text = out.str();
  }
  if (!text.empty()) digest[uid.Get()] = std::string(KindName(object->kind)) + " " + text;
  for (UID child : object->children) Digest(db, child, digest);
  if (object->content != kInvalidUID) Digest(db, object->content, digest);
  if (object->textModel != kInvalidUID) Digest(db, object->textModel, digest);
}

// Covers all spreads of the database, not just the visible one. Without a database the digest is
// empty.
PageDigest DigestOf(IDataBase* db) {
  PageDigest digest;
  if (db)
    for (UID spread : PageModel::Spreads(db)) Digest(db, spread, digest);
  return digest;
}

IDataBase* DocumentOf(IControlView* view) {
  const LayoutViewState* state = LayoutViewStateOf(view);
  return state ? state->db : nullptr;
}

// The InterfacePtr gives its reference back on return, so the result is borrowed from the session
// and must not be released by the caller. It is null when the session has no reporter.
UsageReporter* Usage() {
  InterfacePtr<IUsageReporter> reporter(GetExecutionContextSession(), kUsageReporterInterfaceID);
  return static_cast<UsageReporter*>(reporter.get());
}

// Describes the entries from index from to the end, separated by "; ". With the length noted
// before an action as from, that is exactly what the action added, and the result is empty if it
// added nothing.
template <class T, class F>
std::string Joined(const std::vector<T>& all, std::size_t from, F&& text) {
  std::string out;
  for (std::size_t i = from; i < all.size(); ++i) out += (out.empty() ? "" : "; ") + text(all[i]);
  return out;
}

// Plays actions on one view. The view and report are borrowed and must outlive the session. fLast
// is in pasteboard coordinates and carries over from step to step, which is how a press, a drag
// and a release written as separate steps join up.
class Session {
 public:
  Session(IControlView* view, ScenarioReport& report) : fView(view), fReport(report) {}

  // A drag step sends moves only: the button has to be pressed by an earlier press step and let go
  // by a later release. A key step is a down and an up with the same modifiers, while keyDown and
  // keyUp allow a key to be held across steps.
  void Run(const Action& a) {
    switch (a.kind) {
      case Action::Kind::kSelect: return Select(a.tool);
      case Action::Kind::kMove: return UserInput::Move(fView, Window(a.point), a.modifiers);
      case Action::Kind::kPress: return UserInput::Press(fView, Window(a.point), a.modifiers, a.clicks);
      case Action::Kind::kDrag:
        for (int32 i = 1; i <= a.steps; ++i) {
          const NxReal t = static_cast<NxReal>(i) / a.steps;
          UserInput::Move(fView, Window(NxPoint(fLast.x + (a.point.x - fLast.x) * t, fLast.y + (a.point.y - fLast.y) * t)),
                          a.modifiers);
        }
        fLast = a.point;
        return;
      // Without a point of its own the release happens where the pointer last was.
      case Action::Kind::kRelease: return UserInput::Release(Window(a.hasPoint ? a.point : fLast), a.modifiers);
      case Action::Kind::kClick:
        UserInput::Press(fView, Window(a.point), a.modifiers, a.clicks);
        return UserInput::Release(Window(a.point), a.modifiers);
      case Action::Kind::kKey:
        UserInput::KeyDown(a.key, a.modifiers);
        return UserInput::KeyUp(a.key, a.modifiers);
      case Action::Kind::kKeyDown: return UserInput::KeyDown(a.key, a.modifiers);
      case Action::Kind::kKeyUp: return UserInput::KeyUp(a.key, a.modifiers);
      case Action::Kind::kNote: return;
      case Action::Kind::kClickWidget:
      case Action::Kind::kHoverWidget:
      case Action::Kind::kDragWidget: return OnWidget(a);
    }
  }

 private:
  // Converts to whole window pixels and, as a side effect, records the unrounded point in fLast.
  // The pointer input in Run goes through here, which keeps fLast up to date.
  tagPOINT Window(const NxPoint& pasteboard) {
    fLast = pasteboard;
    const NxPoint w = fView->PasteboardToWindow(pasteboard);
    return {static_cast<LONG>(std::lround(w.x)), static_cast<LONG>(std::lround(w.y))};
  }

  // Widgets of the open dialogs and popup, by id; a drag drops on the topmost
  // frame under the point of the front view's current spread.
  void OnWidget(const Action& a) {
    // Looked up at play time, not when the script is read, because an earlier step may be what
    // opens the dialog or popup. The error added when nothing is found ends the run after this
    // step.
    IControlView* widget = WidgetActions::FindOpenWidget(a.widget);
    if (!widget) {
      fReport.errors.push_back(a.label + ": no widget with that id is shown");
      return;
    }
    if (a.kind == Action::Kind::kClickWidget) {
      WidgetActions::Click(widget);
    } else if (a.kind == Action::Kind::kHoverWidget) {
      WidgetActions::RollOver(widget);
    } else {
      WidgetActions::DragTo(widget, FrameAt(a.point));
    }
  }

  // Gives the drop target in the view's current spread, or kInvalidUIDRef when no frame lies under
  // the point. Pictures, groups and other kinds are passed over even if they are on top.
  UIDRef FrameAt(const NxPoint& p) const {
    InterfacePtr<ILayoutViewData> data(fView, kLayoutViewDataInterfaceID);
    const UIDRef spread = data ? data->GetCurrentSpread() : kInvalidUIDRef;
    IDataBase* db = spread.GetDataBase();
    if (!db) return kInvalidUIDRef;
    // Paint order goes from back to front, so walking it in reverse meets the topmost frame first.
    const std::vector<UID> order = PageModel::PaintOrder(db, spread.GetUID());
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      const PageObject* object = PageModel::Find(db, *it);
      const NxRect r = PageModel::PasteboardBounds(db, *it);
      // The bounds are inclusive on all four sides, so a point exactly on an edge hits the frame.
      if (object && (object->kind == PageObjectKind::kGraphicFrame || object->kind == PageObjectKind::kTextFrame) &&
          p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom)
        return UIDRef(db, *it);
    }
    return kInvalidUIDRef;
  }

  void Select(const ClassID& cls) {
    ToolBoxUtils* toolbox = GetToolBox();
    InterfacePtr<INxUnknown> boss(toolbox ? toolbox->QueryTool(cls) : nullptr);
    InterfacePtr<ITool> tool(boss.get(), kToolInterfaceID);
    // A missing toolbox leaves tool null, and the short-circuit then keeps toolbox from being
    // dereferenced.
    if (!tool || !toolbox->SetActiveTool(tool.get(), tool->GetToolType()))
      fReport.errors.push_back("select " + ClassTable::NameOf(cls) + ": not a tool of the toolbox");
  }

  IControlView* fView;
  ScenarioReport& fReport;
  NxPoint fLast;
};

}  // namespace

// Returns the first field of that name. An empty result can mean that the step has no such field.
std::string ScenarioStep::Field(const std::string& name) const {
  for (const auto& [n, v] : fields)
    if (n == name) return v;
  return {};
}

std::string ScenarioReport::Text() const {
  std::string out;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Steps are counted from 1 here, whereas the reader's errors count from 0: "steps[0]" in an
    // error is step 1 in this text.
    out += "step " + std::to_string(i + 1) + ": " + steps[i].action + "\n";
    for (const auto& [name, value] : steps[i].fields) out += "  " + name + ": " + value + "\n";
  }
  for (const std::string& e : errors) out += "error: " + e + "\n";
  return out;
}

// A file that cannot be opened comes back as a report with one error and no steps, the same form
// as a bad script.
ScenarioReport ScenarioRunner::RunFile(const std::string& path) {
  // Binary mode keeps line endings unchanged, so the offset in a parse error matches the bytes of
  // the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ScenarioReport report;
    report.errors.push_back(path + ": cannot be read");
    return report;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Run(text.str());
}

// Each early return gives a report with errors and no steps, so a caller can tell a script that
// never started from one that stopped midway.
ScenarioReport ScenarioRunner::Run(const std::string& json) {
  ScenarioReport report;
  rapidjson::Document script;
  script.Parse(json.c_str(), json.size());
  if (script.HasParseError()) {
    report.errors.push_back("script: not JSON at offset " + std::to_string(script.GetErrorOffset()) + ": " +
                            rapidjson::GetParseError_En(script.GetParseError()));
    return report;
  }
  const std::vector<Action> actions = ScriptReader(report.errors).Read(script);
  // No input is sent unless the whole script was read without error, so a mistake in a late step
  // cannot leave the document half changed.
  if (!report.errors.empty()) return report;
  InterfacePtr<IControlView> view = LayoutView::QueryFrontView();
  if (!view) {
    report.errors.push_back("script: no layout view is open to run it in");
    return report;
  }

  // The session gets a raw pointer; the InterfacePtr above keeps the view alive for the whole
  // loop.
  Session session(view.get(), report);
  for (const Action& a : actions) {
    // Lengths are noted instead of iterators or references, since the action appends to these
    // lists and may make them reallocate.
    const std::size_t cursors = ToolRecords::Cursors().size();
    const std::size_t commands = HostRecords::Commands().size();
    const std::size_t sequences = HostRecords::Sequences().size();
    UsageReporter* usage = Usage();
    const std::size_t events = usage ? usage->Records().size() : 0;
    // The digest holds copied text, so it still shows the old colours after the action has changed
    // the page objects.
    const PageDigest before = DigestOf(DocumentOf(view.get()));
    const std::size_t errors = report.errors.size();

    session.Run(a);

    ScenarioStep step;
    step.action = a.label;
    // Compares with the count from before the action, so the tool is reported only when the
    // selection worked. A selection that worked also proves that there is a toolbox to ask.
    if (a.kind == Action::Kind::kSelect && report.errors.size() == errors) {
      InterfacePtr<ITool> active(GetToolBox()->QueryActiveTool(kActiveToolTypeClass));
      step.Add("tool", active ? ClassTable::NameOf(active->GetToolClass()) : "none");
    }
    const auto& allCursors = ToolRecords::Cursors();
    // Only the newest cursor is reported, even if the action set several.
    if (allCursors.size() > cursors) {
      const CursorRecord& c = allCursors.back();
      std::string text = std::to_string(c.cursor.cursorID) + " of plug-in " + Hex(c.cursor.plugIn.Get());
      if (c.modal) text += ", modal";
      if (c.drawing) {
        text += ", drawn " + std::to_string(c.drawing->firstValue) + " x " + std::to_string(c.drawing->secondValue);
        // Kept for the whole run: it stays at the latest drawn cursor even when later steps set
        // none.
        report.lastDrawing = c.drawing;
      }
      step.Add("cursor", text);
    }
    // A command reads as its class name, then its own name in quotes if it has one, then " failed"
    // and the code if it did not succeed.
    const std::string commandText = Joined(HostRecords::Commands(), commands, [](const CommandRecord& r) {
      return ClassTable::NameOf(r.cls) + (r.name.empty() ? "" : " \"" + hosttext::Utf16ToUtf8(r.name) + "\"") +
             (r.result == kSuccess ? "" : " failed " + std::to_string(r.result));
    });
    if (!commandText.empty()) step.Add("commands", commandText);
    const std::string sequenceText = Joined(HostRecords::Sequences(), sequences, [](const SequenceRecord& r) {
      return r.name.empty() ? std::string("(unnamed)") : "\"" + hosttext::Utf16ToUtf8(r.name) + "\"";
    });
    if (!sequenceText.empty()) step.Add("sequences", sequenceText);
    if (usage) {
      const std::string usageText = Joined(usage->Records(), events, [](const UsageRecord& r) {
        return r.component + " / " + r.category + " / " + r.event;
      });
      if (!usageText.empty()) step.Add("usage", usageText);
    }
    const PageDigest after = DigestOf(DocumentOf(view.get()));
    std::string pageText;
    // Goes through the items that exist after the action: one not in the earlier digest is "new",
    // and one with the same text is skipped. An item removed by the action therefore gives no
    // entry.
    for (const auto& [uid, text] : after) {
      auto old = before.find(uid);
      if (old != before.end() && old->second == text) continue;
      pageText += (pageText.empty() ? "" : "; ") + std::string("item ") + std::to_string(uid) + " " +
                  (old == before.end() ? "new" : old->second) + " -> " + text;
    }
    if (!pageText.empty()) step.Add("page", pageText);
    // Reporters get the finished step, and before the next line, which moves its contents away.
    for (const Reporter& reporter : fReporters) reporter(step);
    report.steps.push_back(std::move(step));
    // The failed step is already in the report, so its effects can be read next to the error. The
    // steps after it are not played, as they may depend on it.
    if (report.errors.size() != errors) break;
  }
  return report;
}
