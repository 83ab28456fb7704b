#include "plugin/AnchorImplementationRegistrations.h"

#include "plugin/ImplementationRegistration.h"

namespace {
// The module switch; never turned on.
volatile bool gAnchorRegistrations = false;
}  // namespace

void AnchorImplementationRegistrations() {
  if (!gAnchorRegistrations) return;
#include "plugin/FolderRegistrations.h"
}
