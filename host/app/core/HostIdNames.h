// The names resource files may use for the host's ids ("kSubjectImpl",
// "kWorkspaceClass", ...), so that files need not spell the stand-in's numbers.
#pragma once

#include <optional>
#include <string_view>

#include "host/sdk/NxTypes.h"

// The number of a host id name; none for a name the host does not know.
std::optional<uint32> HostIdByName(std::string_view name);
