/*
 * Hands the host's tracker factory the tracker context, the tool class and the tracker class
 * together, and answers false without a factory.
 */
#include "colortheme/ColorThemeToolTrackerRegister.h"

#include "colortheme/ColorThemeIDs.h"
#include "plugin/ImplementationRegistration.h"

bool16 ColorThemeToolTrackerRegister::Register(ITrackerFactory* factory) {
  return factory ? factory->InstallTracker(kTrackerContextClass, kColorThemeToolClass, kColorThemeToolTrackerClass)
                 : kFalse;
}

DEFINE_IMPLEMENTATION(ColorThemeToolTrackerRegister, kColorThemeToolTrackerRegisterImpl)
