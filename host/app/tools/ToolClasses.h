// The tool area's implementations and classes: the toolbox, the tool-change
// object, the tracker factory, the event dispatcher, the active context,
// cursors, marquees, the host's own tool. DefineToolClasses runs with the
// host's other class definitions, before any plug-in loads.
#pragma once

void DefineToolClasses();
