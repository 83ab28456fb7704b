/*
 * Hands the boss to the base class and registers the implementation; the value itself lives in the
 * header.
 */
#include "eyedropper/EyeGraphicStateTargetData.h"

#include "eyedropper/EyeDropperIDs.h"
#include "plugin/ImplementationRegistration.h"

EyeGraphicStateTargetData::EyeGraphicStateTargetData(INxUnknown* boss)
    : CNxUnknown<IEyeGraphicStateTargetData>(boss) {}

DEFINE_IMPLEMENTATION(EyeGraphicStateTargetData, kEyeGraphicStateTargetDataImpl)
