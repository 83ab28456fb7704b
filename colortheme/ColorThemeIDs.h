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

// The tool side: the tool's boss, its tracker, watchers, cursor provider,
// observer and start-up service.
constexpr NxIID kColorThemeToolMouseWatcherInterfaceID{0xBA13};
// The bool16 data on the session workspace naming the dropper tool selected last.
constexpr NxIID kLastDropperToolInterfaceID{0xBA19};
constexpr NxIID kColorThemeToolPanelMgrInterfaceID{0xBACB};

constexpr ImplementationID kColorThemeToolImpl{0xBAC9};
constexpr ImplementationID kColorThemeToolTrackerImpl{0xBACA};
constexpr ImplementationID kColorThemeToolTrackerRegisterImpl{0xBACB};
constexpr ImplementationID kColorThemeToolCursorProviderImpl{0xBACE};
constexpr ImplementationID kColorThemeToolObserverImpl{0xBAD0};
constexpr ImplementationID kColorThemeToolMouseWatcherImpl{0xBAD4};
constexpr ImplementationID kColorThemeToolEventWatcherImpl{0xBAD5};
constexpr ImplementationID kColorThemeToolStartupShutdownImpl{0xBAF5};

constexpr ClassID kColorThemeToolClass{0xBA33};
// Not published: chosen here, clear of every class number the module names.
constexpr ClassID kColorThemeToolTrackerClass{0xBA34};
constexpr ClassID kColorThemeToolStartupShutdownClass{0xBA35};

constexpr WidgetID kColorThemeToolWidgetID{0xBA83};
constexpr int32 kColorThemeToolOptionsDialogRsrcID = 3011;

// Values of the last-dropper record.
constexpr bool16 kLastDropperToolColorTheme = kFalse;
constexpr bool16 kLastDropperToolEyedropper = kTrue;

// Cursors of the plug-in's resource file.
constexpr int32 kEyeDropperApplyShiftCursor = 133;
constexpr int32 kColorThemeApplyCursor = 139;
constexpr int32 kColorThemePickCursor = 140;
constexpr int32 kColorThemePickShiftCursor = 141;
constexpr int32 kColorThemePickDirectAddCursor = 142;
constexpr int32 kColorThemePickShiftDirectAddCursor = 143;
constexpr int32 kColorThemeApplyTextCursor = 144;

// The tool code 'none'.
constexpr uint32 kNoneToolCode = 0x6E6F6E65;
