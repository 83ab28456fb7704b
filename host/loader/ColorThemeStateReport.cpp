/*
 * Adds one reporter to the scenario runner that reads the toolbox and the session's theme state
 * and adds them to the step. It stays silent unless the colour theme tool is active.
 */
#include "host/loader/ColorThemeStateReport.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/IColorThemeAppData.h"
#include "host/sdk/page/IToolBoxUtils.h"
#include "host/sdk/tool/ITool.h"

namespace {

std::string Hex(const ColorArray& c) {
  const auto byte = [&c](std::size_t i) {
    // A missing component counts as 0 and values are clamped to 0..1 before rounding: {1.0, 0.5}
    // gives #FF8000, as 127.5 rounds to 128.
    const NxReal v = i < c.size() ? c[i] : 0.0;
    return static_cast<unsigned>(std::lround(std::fmin(std::fmax(v, 0.0), 1.0) * 255.0));
  };
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(0), byte(1), byte(2));
  return text;
}

}  // namespace

void AddColorThemeStateReport(ScenarioRunner& runner) {
  // The themes are printed when they changed.
  runner.AddReporter([last = std::string()](ScenarioStep& step) mutable {
    InterfacePtr<IToolBoxUtils> toolBox(static_cast<IToolBoxUtils*>(UtilsBoss::QueryUtils(kToolBoxUtilsInterfaceID)));
    InterfacePtr<ITool> active(toolBox ? toolBox->QueryActiveTool(kActiveToolTypeClass) : nullptr);
    InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
    // Returns before last is updated, so themes changed under another tool are printed once this
    // tool is active again.
    if (!state || !active || active->GetToolClass() != kColorThemeToolClass) return;
    step.Add("mode", state->GetToolMode() == kColorThemeModeApply ? "apply" : "pick");
    step.Add("kind", std::to_string(state->GetActiveThemeKind()) + ", colour " +
                         std::to_string(state->GetSelectedColorIndex()));
    std::string themes;
    for (uint32 i = 0; i < state->GetThemeCount(); ++i) {
      const ThemeKind kind = state->GetThemeKindAt(i);
      themes += (i ? "; " : "") + std::to_string(kind) + ":";
      for (const ColorArray& c : state->GetThemeColors(kind)) themes += " " + Hex(c);
    }
    // Differs from the initially empty last, so the first report prints a themes entry even when
    // there are none.
    if (themes.empty()) themes = "none";
    if (themes != last) step.Add("themes", themes);
    last = themes;
  });
}
