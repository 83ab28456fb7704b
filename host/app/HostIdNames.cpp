/*
 * Finds a host id by its exact, case-sensitive name, scanning the table from the start, so the
 * first of two equal names wins.
 */
#include "host/app/HostIdNames.h"

#include "host/app/HostIdNameTable.h"

std::optional<uint32> HostIdByName(std::string_view name) {
  for (const HostIdName& entry : kHostIdNames)
    if (name == entry.name) return entry.value;
  return std::nullopt;
}
