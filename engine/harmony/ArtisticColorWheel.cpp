#include "engine/harmony/ArtisticColorWheel.h"

#include <cstddef>
#include <iterator>

namespace HarmonyEngine {
namespace {

struct WheelBreakpoint {
  double artistic;
  double rgb;
};

constexpr WheelBreakpoint kWheelBreakpoints[] = {
    {0, 0}, {60, 35}, {122, 60}, {165, 120}, {218, 180}, {275, 240}, {330, 300}, {360, 360},
};
constexpr std::size_t kWheelSegments = std::size(kWheelBreakpoints) - 1;

// Maps through the segment whose start `hue` has reached (the first one
// below it, the last one from its start on), reading breakpoints by `from`
// and `to`.
double Interpolate(double hue, double WheelBreakpoint::*from, double WheelBreakpoint::*to) {
  std::size_t segment = 0;
  while (segment + 1 < kWheelSegments && hue >= kWheelBreakpoints[segment + 1].*from) ++segment;
  const WheelBreakpoint& start = kWheelBreakpoints[segment];
  const WheelBreakpoint& end = kWheelBreakpoints[segment + 1];
  return start.*to + (hue - start.*from) * (end.*to - start.*to) / (end.*from - start.*from);
}

}  // namespace

double RGBToArtisticHue(double rgbHue) {
  return Interpolate(rgbHue, &WheelBreakpoint::rgb, &WheelBreakpoint::artistic);
}

double ArtisticToRGBHue(double artisticHue) {
  return Interpolate(artisticHue, &WheelBreakpoint::artistic, &WheelBreakpoint::rgb);
}

}  // namespace HarmonyEngine
