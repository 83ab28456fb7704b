/*
 * Scores the bins of a weighted histogram with lower bounds in plain scalar loops, and lists the
 * bins worth an exact look. StartBoundsPortable must run first for a set of weights, since
 * RaiseBoundsPortable adds to the bounds and walks the groups left in Costs.
 */
#include <algorithm>
#include <limits>

#include "engine/extract/ThemeSelectionKernels.h"

namespace tintoro {
namespace kernels {
namespace {

// Notes bin as near when its new bound b is within kNear of lowest, the
// lowest bound set before it.
void NoteNear(uint32 bin, double b, double lowest, Costs& costs) {
  // The slot is written each time but kept only when the count moves on; a NaN bound compares
  // false and is overwritten next.
  costs.near[costs.nearCount] = bin;
  costs.nearCount += b <= lowest + kNear;
}

}  // namespace

double StartBoundsPortable(const double* weighted, Costs& costs) {
  double lowest = std::numeric_limits<double>::infinity();
  costs.groupCount = 0;
  costs.nearCount = 0;
  for (uint32 g = 0; g < kGroupCount; ++g) {
    bool any = false;
    for (uint32 bin = g * kGroup; bin < (g + 1) * kGroup; ++bin) {
      const double w = weighted[bin];
      const double b = w != 0 ? 1 - w : std::numeric_limits<double>::quiet_NaN();
      costs.bound[bin] = b;
      NoteNear(bin, b, lowest, costs);
      lowest = std::min(lowest, b);  // skips NaN
      any |= w != 0;
    }
    if (any) costs.groups[costs.groupCount++] = g;
  }
  return lowest;
}

double RaiseBoundsPortable(const PairCostBound& boundOf, uint32 k, Costs& costs) {
  double lowest = std::numeric_limits<double>::infinity();
  double* bound = costs.bound.data();
  costs.nearCount = 0;
  for (uint32 g = 0; g < costs.groupCount; ++g) {
    const uint32 base = costs.groups[g] * kGroup;
    for (uint32 bin = base; bin < base + kGroup; ++bin) {
      // NaN plus anything stays NaN, so non-candidates sharing a group remain out.
      bound[bin] += boundOf.Of(bin, k);
      NoteNear(bin, bound[bin], lowest, costs);
      lowest = std::min(lowest, bound[bin]);
    }
  }
  return lowest;
}

}  // namespace kernels
}  // namespace tintoro
