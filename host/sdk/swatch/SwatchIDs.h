// Ids of the host's swatches and colour groups: the published interface ids
// of the swatch colour, the swatch list and the utilities, and the stand-in's
// own for what the host does not number.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"

// On a swatch: its colour space, components and name.
constexpr NxIID kSwatchColorInterfaceID{7937};
// On a document workspace: the document's swatches and their defaults.
constexpr NxIID kSwatchListInterfaceID{7938};
// Utilities (UtilsBoss::QueryUtils).
constexpr NxIID kSwatchNameUtilsInterfaceID{7970};
constexpr NxIID kColorGroupUtilsInterfaceID{7982};
constexpr NxIID kDocumentUtilsInterfaceID{7983};
constexpr NxIID kCurrentColorGroupUtilsInterfaceID{16400};
constexpr NxIID kColorNameUtilsInterfaceID{90375};
constexpr NxIID kWorkspaceUtilsInterfaceID{90376};
constexpr NxIID kSwatchUtilsInterfaceID{kStandInIdBase + 0x1201};
constexpr NxIID kSwatchColorSpaceUtilsInterfaceID{kStandInIdBase + 0x1202};
// On a document workspace: whether the document prefers RGB (non-zero).
constexpr NxIID kDocColorSpaceHintInterfaceID{kStandInIdBase + 0x1203};
// On a document workspace: its colour groups; on a group: name and members.
constexpr NxIID kColorGroupListInterfaceID{kStandInIdBase + 0x1204};
constexpr NxIID kColorGroupInterfaceID{kStandInIdBase + 0x1205};

// Colour spaces of a swatch.
constexpr int32 kSwatchSpaceNone = 0;
constexpr int32 kSwatchSpaceRGB = 5;
constexpr int32 kSwatchSpaceCMYK = 6;
