/*
 * The data holders are written wholly in the header; this registers them for the host.
 */
#include "eyedropper/ConvertCmdData.h"

#include "eyedropper/EyeDropperIDs.h"
#include "plugin/ImplementationRegistration.h"

DEFINE_IMPLEMENTATION(ConvertAttrBossListCmdData, kConvertAttrBossListCmdDataImpl)
DEFINE_IMPLEMENTATION(ConvertAttributeCmdData, kConvertAttributeCmdDataImpl)
