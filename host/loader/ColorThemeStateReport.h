// What the scenario runner reports of the colour theme tool after each step
// while it is the active tool:
// the tool's mode, the active theme kind and the selected colour, and the
// stored themes when they changed, read from the module's state on the
// session workspace. Main thread only.
#pragma once

#include "host/app/testing/ScenarioRunner.h"

void AddColorThemeStateReport(ScenarioRunner& runner);
