// Ids of the host's tool area: tools, trackers, events, watchers, cursors,
// the active context and the application's state. Published numbers as the
// module names them; the stand-in's own ids lie in kStandInIdBase + 0x1600 ..
// + 0x16FF and are used nowhere else.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"

// Interfaces.
constexpr NxIID kToolInterfaceID{299};
constexpr NxIID kEventWatcherInterfaceID{499};
constexpr NxIID kMarqueeUtilsInterfaceID{1664};
constexpr NxIID kTrackerInterfaceID{kStandInIdBase + 0x1600};
constexpr NxIID kTrackerRegisterInterfaceID{kStandInIdBase + 0x1601};
// On the session: the tracker factory, the active context.
constexpr NxIID kTrackerFactoryInterfaceID{kStandInIdBase + 0x1602};
constexpr NxIID kActiveContextInterfaceID{kStandInIdBase + 0x1603};
// On the application: the event dispatcher, the application update, the tool manager.
constexpr NxIID kEventDispatcherInterfaceID{kStandInIdBase + 0x1604};
constexpr NxIID kApplicationUpdateInterfaceID{kStandInIdBase + 0x1605};
constexpr NxIID kToolManagerInterfaceID{kStandInIdBase + 0x1606};
// On a tool's boss: its cursor provider.
constexpr NxIID kCursorProviderInterfaceID{kStandInIdBase + 0x1607};
// Utilities.
constexpr NxIID kKeyRoutingUtilsInterfaceID{kStandInIdBase + 0x1608};
constexpr NxIID kCursorDrawingUtilsInterfaceID{kStandInIdBase + 0x1609};
// A mouse watcher's own interface when it sits on a boss under no other id.
constexpr NxIID kMouseWatcherInterfaceID{kStandInIdBase + 0x160A};
constexpr NxIID kCursorDrawingPortInterfaceID{kStandInIdBase + 0x160B};

// Protocols (announced through ISubject).
constexpr NxIID kApplicationStateProtocol{259};
constexpr NxIID kActiveContextProtocol{290};
constexpr NxIID kToolChangeProtocol{296};
constexpr NxIID kObservedViewProtocol{1554};
constexpr NxIID kObservedDocumentProtocol{31753};

// Changes (the change class of an announcement).
constexpr ClassID kApplicationStateChangeMessage{302};
constexpr ClassID kToolChangeMessage{321};
constexpr ClassID kViewChangeMessage{1953};
// Any change of a document's content (protocol 31753).
constexpr ClassID kDocumentChangeMessage{kStandInIdBase + 0x1610};
// The active context moved to another view or document (protocol 290).
constexpr ClassID kActiveContextChangeMessage{kStandInIdBase + 0x1615};

// Classes.
constexpr ClassID kTrackerContextClass{118787};
constexpr ClassID kActiveToolTypeClass{118800};
// The host's own selection tool; a module may ask whether it is active.
constexpr ClassID kHostToolClass{118873};
// The host's tracker for its own tool (a marquee that selects nothing).
constexpr ClassID kHostToolTrackerClass{kStandInIdBase + 0x1611};
// The boss of the tool-change object.
constexpr ClassID kToolChangeClass{kStandInIdBase + 0x1612};
constexpr ClassID kHostToolTrackerRegisterClass{kStandInIdBase + 0x1613};
constexpr ClassID kCursorDrawingPortClass{kStandInIdBase + 0x1614};

// The host's plug-in resources: the arrow cursor.
constexpr int32 kArrowCursorID = 1;
