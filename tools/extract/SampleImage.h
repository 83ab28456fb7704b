// The sample picture the README's main command runs on: a landscape at dusk
// drawn by the program itself (sky gradient, sun, sea, hills, a meadow with
// flowers), 800 x 500 pixels unless asked for another size, the same every
// time for a size.
#pragma once

#include "tools/image/ImageFile.h"

ArgbImage MakeSampleImage(uint32 width = 800, uint32 height = 500);
