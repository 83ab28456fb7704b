// The stand-in host's own classes and implementations.
#pragma once

// Defines the host's classes in the ClassTable and registers the host's
// implementations (under kHostPluginID) in the ImplementationTable.
void DefineHostClasses();
