// Input of the host-only include check's own test: reaches a host-only header
// through a module-facing one of its own. Never compiled.
#include "plugin/testdata/HostOnlyInclude.h"
