// The page area's classes and implementations: page objects, layout views,
// hit targets, selections, view ports, and what the page area adds to the
// host's own classes (document, session, application, session workspace,
// utilities, hit target).
#pragma once

// Registers the implementations (under kHostPluginID) and defines the classes.
void DefinePageClasses();
