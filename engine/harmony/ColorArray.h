// ColorArray: one theme colour as the host keeps it: red, green and blue
// from 0 to 1 (four components after a CMYK conversion), inline. A theme is
// a TqVector of up to five of them.
#pragma once

#include "host/sdk/NxTypes.h"
#include "host/sdk/TqVector.h"

using ColorArray = TqVector<NxReal, 4>;
