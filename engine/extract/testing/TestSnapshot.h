// TestSnapshot: the bytes of a host snapshot made by tests and benchmarks of
// the extractor (four bytes per pixel: alpha, red, green, blue; an optional
// mask of maskStride bytes per pixel), and seeded random snapshots of the
// kinds the extractor's fast paths tell apart.
//
// Test code only. A snapshot owns its bytes; the ZebBitmapData that Bitmap
// returns reads them and must not outlive the snapshot. The random snapshots
// come from a generator of their own (not the standard distributions), so
// that a seed gives the same bytes with any standard library.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/extract/ZebBitmapData.h"

namespace tintoro {

struct TestSnapshot {
  uint32 width = 0, height = 0;
  std::vector<uint8> pixels;
  std::vector<uint8> mask;  // empty: none
  uint32 maskStride = 1;

  TestSnapshot(uint32 w, uint32 h) : width(w), height(h), pixels(size_t{w} * h * 4, 0) {}

  uint8* At(uint32 x, uint32 y) { return &pixels[(size_t{y} * width + x) * 4]; }
  void Set(uint32 x, uint32 y, uint32 argb) {
    uint8* p = At(x, y);
    for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8>(argb >> (24 - 8 * k));
  }
  // Every pixel visible, at stride bytes per pixel.
  void AddMask(uint32 stride, uint8 value = 255) {
    maskStride = stride;
    mask.assign(size_t{width} * height * stride, value);
  }
  uint8& MaskAt(uint32 x, uint32 y) { return mask[(size_t{y} * width + x) * maskStride]; }

  ZebBitmapData Bitmap() const {
    return ZebBitmapData(pixels.data(), 4, mask.empty() ? nullptr : mask.data(), maskStride, width, height);
  }
};

// splitmix64: small, fast and the same everywhere.
class TestRandom {
 public:
  explicit TestRandom(uint64 seed) : state_(seed) {}
  uint64 Next() {
    uint64 z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n - 1 (n > 0).
  uint32 Below(uint32 n) { return static_cast<uint32>(Next() % n); }

 private:
  uint64 state_;
};

// Kinds of random snapshot: noise; smooth gradients; flat patches of a small
// palette with black among it (repeated rows, uniform blocks); translucent
// noise; soft (a smooth picture under an alpha ramp); rows that repeat with
// a few changes; mostly transparent.
enum TestSnapshotKind : uint32 {
  kTestNoise,
  kTestGradient,
  kTestPatches,
  kTestTranslucent,
  kTestSoft,
  kTestRepeatedRows,
  kTestSparse,
  kTestSnapshotKinds
};

// Snapshot number index of a seeded series: its kind cycles through the
// kinds, its size runs from one pixel to wide and tall pictures (at most
// about 160,000 pixels), and every third one is masked at a stride of one
// to three bytes.
inline TestSnapshot RandomTestSnapshot(uint64 seed, uint32 index) {
  TestRandom rng(seed * 1000003 + index);
  const uint32 kind = index % kTestSnapshotKinds;
  static const uint32 kWidths[] = {1, 7, 33, 100, 300, 513, 700, 1030, 1500, 2100};
  const uint32 width = kWidths[rng.Below(10)] + rng.Below(5);
  const uint32 height = std::max(1u, std::min(600u, (40000 + rng.Below(120000)) / width));
  TestSnapshot s(width, height);
  uint32 palette[6];
  for (uint32& c : palette) c = 0xFF000000u | rng.Below(0x1000000);
  palette[5] = 0xFF000000u;  // black keeps the hue of the pixel before it
  const uint32 phase = rng.Below(256);
  for (uint32 y = 0; y < height; ++y) {
    for (uint32 x = 0; x < width; ++x) {
      uint32 argb = 0;
      const uint32 noise = rng.Below(0x1000000);
      switch (kind) {
        case kTestNoise:
          argb = 0xFF000000u | noise;
          break;
        case kTestGradient:
          argb = 0xFF000000u | ((x / 3 + phase) & 0xFF) << 16 | (y * 2 & 0xFF) << 8 | ((x + y) / 5 & 0xFF);
          break;
        case kTestPatches:
          argb = palette[(x / 40 + y / 24 * 3 + phase) % 6];
          break;
        case kTestTranslucent:
          argb = (1 + rng.Below(254)) << 24 | (x / 4 & 0xFF) << 16 | (noise & 0xFF00) | (y & 0xFF);
          if (rng.Below(16) == 0) argb = rng.Below(2) == 0 ? 0 : 0xFF000000u | noise;
          break;
        case kTestSoft:
          argb = (20 + (x + y) * 220 / (width + height)) << 24 | (x / 3 & 0xFF) << 16 | ((255 - y / 2) & 0xFF) << 8 |
                 ((x + 2 * y) / 6 & 0xFF);
          break;
        case kTestRepeatedRows:
          if (y > 0 && rng.Below(24) != 0) {
            std::copy_n(s.At(x, y - 1), 4, s.At(x, y));
            continue;
          }
          argb = x < 3 ? 0xFF000000u : palette[(x / 16 + y) % 6];
          break;
        default:
          argb = rng.Below(50) == 0 ? palette[rng.Below(6)] : noise;
          break;
      }
      s.Set(x, y, argb);
    }
  }
  if (index % 3 == 2) {
    s.AddMask(1 + rng.Below(3));
    for (uint32 y = 0; y < height; ++y) {
      for (uint32 x = 0; x < width; ++x) {
        const double dx = (x + 0.5) / width * 2 - 1, dy = (y + 0.5) / height * 2.5 - 1.25;
        const bool hidden = kind == kTestSoft ? dx * dx + dy * dy > 1 : rng.Below(6) == 0;
        s.MaskAt(x, y) = hidden ? 0 : static_cast<uint8>(1 + rng.Below(255));
      }
    }
  }
  return s;
}

}  // namespace tintoro
