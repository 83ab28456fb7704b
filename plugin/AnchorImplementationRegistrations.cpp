#include "plugin/AnchorImplementationRegistrations.h"

#include "plugin/ImplementationRegistration.h"

namespace {
// The module switch; never turned on.
volatile bool gAnchorRegistrations = false;
}  // namespace

// One list per tool folder, included plainly: a renamed or missing list fails
// the build instead of dropping its implementations.
void AnchorImplementationRegistrations() {
  if (!gAnchorRegistrations) return;
#include "eyedropper/EyeDropperRegistrations.h"
}
