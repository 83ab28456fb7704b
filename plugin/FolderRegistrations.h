// The anchor lists of every folder that has one, one after the other: an
// IMPLEMENTATION_ANCHOR(Class) line per registered class. No include guard;
// define IMPLEMENTATION_ANCHOR before including it.
#if __has_include("eyedropper/EyeDropperRegistrations.h")
#include "eyedropper/EyeDropperRegistrations.h"
#endif
#if __has_include("colortheme/ColorThemeRegistrations.h")
#include "colortheme/ColorThemeRegistrations.h"
#endif
#if __has_include("cloud/CloudRegistrations.h")
#include "cloud/CloudRegistrations.h"
#endif
