/*
 * Looks up the observer interface on its own boss at start-up and lets it attach itself; a boss
 * without one is skipped.
 */
#include "colortheme/ColorThemeToolStartupShutdown.h"

#include "colortheme/ColorThemeIDs.h"
#include "host/sdk/IObserver.h"
#include "host/sdk/InterfacePtr.h"
#include "plugin/ImplementationRegistration.h"

void ColorThemeToolStartupShutdown::Startup() {
  InterfacePtr<IObserver> observer(this, kObserverInterfaceID);
  if (observer) observer->AutoAttach();
}

DEFINE_IMPLEMENTATION(ColorThemeToolStartupShutdown, kColorThemeToolStartupShutdownImpl)
