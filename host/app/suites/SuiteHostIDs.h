// Host-only ids of the stand-in's colour-theme suites and the scripted
// selection (the stand-in's range kStandInIdBase + 0x1200 .. 0x12FF).
#pragma once

#include "host/sdk/HostInterfaceIDs.h"

// A selection whose concrete suites a test chooses; it carries the modules'
// add-ins of the abstract selection.
constexpr ClassID kScriptedSelectionClass{kStandInIdBase + 0x1240};
constexpr ClassID kScriptedColorThemeSuiteClass{kStandInIdBase + 0x1241};

constexpr ImplementationID kScriptedSuiteListImpl{kStandInIdBase + 0x1250};
constexpr ImplementationID kScriptedColorThemeSuiteImpl{kStandInIdBase + 0x1251};
constexpr ImplementationID kLayoutColorThemeSuiteImpl{kStandInIdBase + 0x1252};
constexpr ImplementationID kTextColorThemeSuiteImpl{kStandInIdBase + 0x1253};
constexpr ImplementationID kTableColorThemeSuiteImpl{kStandInIdBase + 0x1254};
