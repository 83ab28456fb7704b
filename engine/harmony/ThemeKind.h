// ThemeKind: the number of a theme, shared by the engine, the colour theme
// tool and the cloud client. Kinds 1 to 5 are the moods extracted from an
// image, 6 to 11 the harmony themes derived from one picked colour.
#pragma once

#include "host/sdk/NxTypes.h"

enum ThemeKind : int32 {
  kThemeKindColorful = 1,
  kThemeKindBright = 2,
  kThemeKindDark = 3,
  kThemeKindDeep = 4,
  kThemeKindMuted = 5,
  kThemeKindShades = 6,
  kThemeKindAnalogous = 7,
  kThemeKindMonochromatic = 8,
  kThemeKindTriad = 9,
  kThemeKindComplementary = 10,
  kThemeKindCompound = 11,
};
