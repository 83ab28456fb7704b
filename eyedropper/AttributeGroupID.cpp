/*
 * Registers AttributeGroupID as the implementation behind the id kAttributeGroupIDImpl.
 */
#include "eyedropper/AttributeGroupID.h"

#include "eyedropper/EyeDropperIDs.h"
#include "plugin/ImplementationRegistration.h"

DEFINE_IMPLEMENTATION(AttributeGroupID, kAttributeGroupIDImpl)
