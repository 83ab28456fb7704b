#include <algorithm>

#include "engine/extract/NearestPixelSearchKernels.h"

namespace tintoro {
namespace kernels {

// min(least squared distance of a usable pixel, kSaturated), or kEmpty.
int32 RunMinimumPortable(const PixelRun& run, uint32 begin, uint32 end, const std::array<int32, 3>& t) {
  int32 least = kEmpty;
  for (uint32 i = begin; i < end; ++i) {
    const int32 d = run.unusable[i] != 0 ? kEmpty : std::min(SquaredDistance(run, i, t), kSaturated);
    least = std::min(least, d);
  }
  return least;
}

// Bit i set where lo <= bounds[i] < hi (lo < hi <= kNoBound), for 32 bounds.
uint32 BoundsWithinPortable(const uint16* bounds, uint32 lo, uint32 hi) {
  uint32 bits = 0;
  for (uint32 i = 0; i < 32; ++i) bits |= uint32{bounds[i] >= lo && bounds[i] < hi} << i;
  return bits;
}

}  // namespace kernels
}  // namespace tintoro
