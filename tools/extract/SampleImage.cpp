/*
 * Computes each pixel from its position as a fraction of width and height, so the scene keeps its
 * layout at other sizes. Layers are painted back to front into one colour: sky, sun, sea, hills,
 * then flowers, so the order of the steps decides what covers what.
 */
#include "tools/extract/SampleImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

struct Rgb {
  double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
  // Callers pass values beyond 1, such as v / 0.55 below the horizon; the clamp keeps the result
  // between the two colours.
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A small fixed pseudo-random sequence, so the picture never changes.
uint32 Hash(uint32 x) {
  // Without this mixing, h % 11 would pick every eleventh patch of a row.
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

}  // namespace

ArgbImage MakeSampleImage(uint32 width, uint32 height) {
  // Flowers are patches of 6 pixels at the width of 800, as wide a share at any width.
  const uint32 patch = std::max<uint32>(1, 6 * width / 800);
  ArgbImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(size_t{width} * height * 4);
  const Rgb skyTop{0.13, 0.11, 0.36}, skyLow{0.98, 0.55, 0.30}, sun{1.0, 0.86, 0.45};
  const Rgb seaDeep{0.05, 0.20, 0.38}, seaLight{0.35, 0.55, 0.70};
  const Rgb hill{0.18, 0.32, 0.16}, meadow{0.45, 0.62, 0.22};
  const Rgb flowers[] = {{0.86, 0.12, 0.28}, {0.98, 0.85, 0.20}, {0.62, 0.30, 0.78}};
  for (uint32 y = 0; y < height; ++y) {
    for (uint32 x = 0; x < width; ++x) {
      const double u = x / double(width), v = y / double(height);
      Rgb c = Mix(skyTop, skyLow, v / 0.55);
      // The factor 0.62 is close to 500 / 800, which makes the sun nearly round at the default
      // size.
      const double sunDistance = std::hypot(u - 0.68, (v - 0.42) * 0.62);
      if (sunDistance < 0.07) c = Mix(sun, c, sunDistance / 0.07 * 0.35);
      if (v > 0.55) {
        const double wave = 0.5 + 0.5 * std::sin(u * 90 + v * 40);
        c = Mix(seaLight, seaDeep, (v - 0.55) / 0.2 + 0.15 * wave);
      }
      // The two waves keep this between 0.51 and 0.69, so the flowers, which start at 0.78, always
      // stand on the hill.
      const double hillTop = 0.60 + 0.06 * std::sin(u * 7.0 + 1.3) + 0.03 * std::sin(u * 19.0);
      if (v > hillTop) c = Mix(hill, meadow, (v - hillTop) / 0.3);
      if (v > 0.78) {
        const uint32 h = Hash((y / patch) * 997 + x / patch);
        // About one patch in eleven flowers; dividing by 11 first takes the colour from the part
        // of the hash that the test did not use.
        if (h % 11 == 0) c = flowers[h / 11 % 3];
      }
      uint8* p = &image.pixels[(size_t{y} * width + x) * 4];
      p[0] = 255;
      // Every channel stays within 0 to 1, so the rounded value fits a byte: 0.86 gives 219.
      p[1] = static_cast<uint8>(std::lround(c.r * 255));
      p[2] = static_cast<uint8>(std::lround(c.g * 255));
      p[3] = static_cast<uint8>(std::lround(c.b * 255));
    }
  }
  return image;
}
