/*
 * Looks a host id up by its exact spelling; the first match wins.
 */
#include "host/app/core/HostIdNames.h"

#include "host/app/core/HostIdNameTable.h"

std::optional<uint32> HostIdByName(std::string_view name) {
  for (const HostIdName& entry : kHostIdNames)
    if (name == entry.name) return entry.value;
  return std::nullopt;
}
