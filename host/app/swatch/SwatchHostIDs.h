// Host-only ids of the stand-in's swatches, colour groups and their commands
// (the stand-in's range kStandInIdBase + 0x1200 .. 0x12FF).
#pragma once

#include "host/sdk/swatch/SwatchIDs.h"

// The host's published swatch class: delete-and-replace notices name it.
constexpr ClassID kSwatchClass{7941};
constexpr ClassID kColorGroupClass{kStandInIdBase + 0x1211};
// Every swatch and colour-group change; the command's name says which.
constexpr ClassID kSwatchEditCmdClass{kStandInIdBase + 0x1212};

constexpr NxIID kSwatchEditCmdDataInterfaceID{kStandInIdBase + 0x1206};

constexpr ImplementationID kSwatchColorImpl{kStandInIdBase + 0x1220};
constexpr ImplementationID kSwatchListImpl{kStandInIdBase + 0x1221};
constexpr ImplementationID kColorGroupImpl{kStandInIdBase + 0x1222};
constexpr ImplementationID kColorGroupListImpl{kStandInIdBase + 0x1223};
constexpr ImplementationID kDocColorSpaceHintImpl{kStandInIdBase + 0x1224};
constexpr ImplementationID kSwatchUtilsImpl{kStandInIdBase + 0x1225};
constexpr ImplementationID kSwatchColorSpaceUtilsImpl{kStandInIdBase + 0x1226};
constexpr ImplementationID kDocumentUtilsImpl{kStandInIdBase + 0x1227};
constexpr ImplementationID kColorNameUtilsImpl{kStandInIdBase + 0x1228};
constexpr ImplementationID kWorkspaceUtilsImpl{kStandInIdBase + 0x1229};
constexpr ImplementationID kSwatchNameUtilsImpl{kStandInIdBase + 0x122A};
constexpr ImplementationID kColorGroupUtilsImpl{kStandInIdBase + 0x122B};
constexpr ImplementationID kCurrentColorGroupUtilsImpl{kStandInIdBase + 0x122C};
constexpr ImplementationID kSwatchEditCmdImpl{kStandInIdBase + 0x122D};
constexpr ImplementationID kSwatchEditCmdDataImpl{kStandInIdBase + 0x122E};
