// ScenarioRunner: runs a scripted user session in the running host, through
// the host's own input path (toolbox, tracker factory, watchers, the cursor
// provider at every move), and reports what each step changed. The script is
// JSON; points are pasteboard points of the front view:
//
//   {"steps": [
//     {"select": "kHostToolClass"},              // a tool class, by name or id ("0xBA33")
//     {"move": [x, y]},
//     {"press": [x, y], "modifiers": ["shift", "alt", "cmd"], "clicks": 1},
//     {"drag": [x, y], "steps": 4},              // moves in equal steps with the button down
//     {"release": [x, y]},                       // the point may be left out: where the pointer is
//     {"click": [x, y]},                         // press and release at the point
//     {"key": "Right"},                          // down and up; also "keyDown", "keyUp"
//     {"note": "any text"},                      // printed as it is
//     {"clickWidget": 47750},                    // widgets of the open popup or dialogs, by id
//     {"hoverWidget": "0xBAFC"},
//     {"dragWidget": 47673, "to": [x, y]}]}      // dropped on the topmost frame at the point
//
// Keys are one character ("Q", "1") or Left, Right, Up, Down, Esc, Cmd,
// Shift, Alt. "modifiers" may go with every pointer and key step.
//
// Each step reports: the cursor chosen last (and whether it was modal or
// drawn), the commands and command sequences run, the usage events and the
// page items whose fill, stroke or text colours changed. Reporters added
// with AddReporter add fields of their own after each step (the module's
// state, for instance). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/app/tools/CursorDrawing.h"

struct ScenarioStep {
  std::string action;  // "press (110, 110) shift"
  std::vector<std::pair<std::string, std::string>> fields;
  void Add(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }
  // The value of the field, empty when none was added.
  std::string Field(const std::string& name) const;
};

struct ScenarioReport {
  std::vector<ScenarioStep> steps;
  // Problems of the script (with their place) or of running it; nothing ran
  // when the script had any.
  std::vector<std::string> errors;
  // The last cursor drawing made (nil when none).
  std::shared_ptr<const CursorDrawing> lastDrawing;
  // One line per step, its fields indented below.
  std::string Text() const;
};

class ScenarioRunner {
 public:
  using Reporter = std::function<void(ScenarioStep&)>;
  void AddReporter(Reporter reporter) { fReporters.push_back(std::move(reporter)); }

  ScenarioReport Run(const std::string& json);
  ScenarioReport RunFile(const std::string& path);

 private:
  std::vector<Reporter> fReporters;
};
