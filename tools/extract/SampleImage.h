// The sample picture the README's main command runs on: a landscape at dusk
// drawn by the program itself (sky gradient, sun, sea, hills, a meadow with
// flowers), 800 x 500 pixels, the same every time.
#pragma once

#include "tools/image/ImageFile.h"

ArgbImage MakeSampleImage();
