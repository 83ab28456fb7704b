// The artistic colour wheel: a remapping of hue angles (degrees, double
// precision) under which the harmonies are laid out, so that a complement
// 180 degrees away on it looks like a painter's complement.
//
// Both directions interpolate linearly between the same breakpoints, so a
// breakpoint maps exactly both ways (RGB 180 is artistic 218). Below 0 the
// first segment's line continues, and from the last segment's start on the
// last one's, also past 360.
#pragma once

namespace HarmonyEngine {

double RGBToArtisticHue(double rgbHue);
double ArtisticToRGBHue(double artisticHue);

}  // namespace HarmonyEngine
