// The anchor lists of the tool folders, one after the other: an
// IMPLEMENTATION_ANCHOR(Class) line per registered class. Included plainly:
// a renamed or missing list fails the build instead of dropping its
// implementations. No include guard; define IMPLEMENTATION_ANCHOR first.
#include "eyedropper/EyeDropperRegistrations.h"
#include "cloud/CloudRegistrations.h"
#include "colortheme/ColorThemeRegistrations.h"
