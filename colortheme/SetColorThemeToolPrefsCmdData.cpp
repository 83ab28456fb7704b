/*
 * Ties the command's data class to its implementation ID.
 */
#include "colortheme/SetColorThemeToolPrefsCmdData.h"

#include "colortheme/ColorThemeIDs.h"
#include "plugin/ImplementationRegistration.h"

DEFINE_IMPLEMENTATION(SetColorThemeToolPrefsCmdData, kSetColorThemeToolPrefsCmdDataImpl)
