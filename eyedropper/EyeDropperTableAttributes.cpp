/*
 * Gives the attribute holder its constructor and registers it under
 * kEyeDropperTableAttributesImpl; its accessors are inline in the class.
 */
#include "eyedropper/EyeDropperTableAttributes.h"

#include "eyedropper/EyeDropperIDs.h"
#include "plugin/ImplementationRegistration.h"

EyeDropperTableAttributes::EyeDropperTableAttributes(INxUnknown* boss)
    : CNxUnknown<IEyeDropperTableAttributes>(boss) {}

DEFINE_IMPLEMENTATION(EyeDropperTableAttributes, kEyeDropperTableAttributesImpl)
