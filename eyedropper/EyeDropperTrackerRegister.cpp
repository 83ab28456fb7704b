/*
 * Asks the host's tracker factory to install the eyedropper's tracker for its tool in one context,
 * answering kFalse without a factory.
 */
#include "eyedropper/EyeDropperTrackerRegister.h"

#include "eyedropper/EyeDropperIDs.h"
#include "plugin/ImplementationRegistration.h"

bool16 EyeDropperTrackerRegister::Register(ITrackerFactory* factory) {
  return factory ? factory->InstallTracker(kTrackerContextClass, kEyeDropperToolClass, kEyeDropperToolTrackerClass)
                 : kFalse;
}

DEFINE_IMPLEMENTATION(EyeDropperTrackerRegister, kEyeDropperTrackerRegisterImpl)
