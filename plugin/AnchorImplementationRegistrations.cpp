#include "plugin/AnchorImplementationRegistrations.h"

#include "plugin/ImplementationRegistration.h"

namespace {
// The module switch; never turned on.
volatile bool gAnchorRegistrations = false;
}  // namespace

void AnchorImplementationRegistrations() {
  if (!gAnchorRegistrations) return;
#if __has_include("eyedropper/EyeDropperRegistrations.h")
#include "eyedropper/EyeDropperRegistrations.h"
#endif
#if __has_include("colortheme/ColorThemeRegistrations.h")
#include "colortheme/ColorThemeRegistrations.h"
#endif
#if __has_include("cloud/CloudRegistrations.h")
#include "cloud/CloudRegistrations.h"
#endif
}
