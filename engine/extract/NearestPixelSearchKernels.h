// The kernels of the nearest-pixel search: the portable ones
// (NearestPixelSearchPortable.cpp) and the AVX2 ones
// (NearestPixelSearchAvx2.cpp, callable only where the processor has AVX2),
// which give the same results. Internal to the extractor.
#pragma once

#include <array>

#include "engine/extract/PixelRun.h"

namespace tintoro {
namespace kernels {

// Run minima are computed in 16 bits: distances saturate at kSaturated, and
// kEmpty says that the run has no usable pixel.
constexpr int32 kSaturated = 0xFFFE;
constexpr int32 kEmpty = 0xFFFF;

inline int32 SquaredDistance(const PixelRun& run, uint32 i, const std::array<int32, 3>& t) {
  const int32 dr = run.red[i] - t[0];
  const int32 dg = run.green[i] - t[1];
  const int32 db = run.blue[i] - t[2];
  return dr * dr + dg * dg + db * db;
}

// min(least squared distance of a usable pixel of begin .. end - 1 (a span
// of whole 16-pixel groups), kSaturated), or kEmpty.
int32 RunMinimumPortable(const PixelRun& run, uint32 begin, uint32 end, const std::array<int32, 3>& t);
int32 RunMinimumAvx2(const PixelRun& run, uint32 begin, uint32 end, const std::array<int32, 3>& t);

// One bit per 32-pixel block of the run: set where some usable pixel has
// every channel within limit of the target.
uint32 BlocksWithinAvx2(const PixelRun& run, const std::array<int32, 3>& t, int32 limit);

// Bit i set where lo <= bounds[i] < hi (lo < hi <= kNoBound), for 32 bounds.
uint32 BoundsWithinPortable(const uint16* bounds, uint32 lo, uint32 hi);
uint32 BoundsWithinAvx2(const uint16* bounds, uint32 lo, uint32 hi);

}  // namespace kernels
}  // namespace tintoro
