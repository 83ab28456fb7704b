// The colour theme tool's ids: interfaces, implementations, classes and the
// protocols its state announces on the session workspace. Each kind is
// counted on its own, so one number may name several things (0xBAD3 is the
// tool-mode protocol and the swatch cache's implementation).
#pragma once

#include "host/sdk/IDType.h"

// Interfaces.
constexpr NxIID kColorThemeAppDataInterfaceID{0xBAC9};
constexpr NxIID kColorThemeSwatchDataInterfaceID{0xBACA};
constexpr NxIID kColorThemeDropperSuiteInterfaceID{0xBACC};
constexpr NxIID kColorThemeToolPrefsInterfaceID{0xBAD5};
constexpr NxIID kSetColorThemeToolPrefsCmdDataInterfaceID{0xBAD6};

// Protocols.
constexpr NxIID kColorThemeToolModeProtocol{0xBAD3};
constexpr NxIID kColorThemeDataProtocol{0xBAD4};
constexpr NxIID kColorThemeResetProtocol{0xBAD7};

// Implementations.
constexpr ImplementationID kColorThemeAppDataImpl{0xBACF};
constexpr ImplementationID kColorThemeSwatchDataImpl{0xBAD3};
constexpr ImplementationID kColorThemeDropperSuiteImpl{0xBADB};
constexpr ImplementationID kColorThemeToolPrefsImpl{0xBAE9};
constexpr ImplementationID kSetColorThemeToolPrefsCmdImpl{0xBAEA};
constexpr ImplementationID kSetColorThemeToolPrefsCmdDataImpl{0xBAEB};

// Classes.
constexpr ClassID kSetColorThemeToolPrefsCmdClass{0xBA40};
