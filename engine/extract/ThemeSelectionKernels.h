// The kernels of the greedy colour choice: the passes that set and raise
// the lower bounds of every candidate's cost, portable
// (ThemeSelectionPortable.cpp) and AVX2 (ThemeSelectionAvx2.cpp, callable
// only where the processor has AVX2), which give the same bounds and lists.
// Internal to the extractor.
#pragma once

#include <vector>

#include "engine/extract/PairCostBound.h"
#include "engine/extract/ThemeBins.h"

namespace tintoro {
namespace kernels {

constexpr uint32 kGroup = PairCostBound::kLanes;  // bins per group of the bound passes
constexpr uint32 kGroupCount = kThemeBinCount / kGroup;
constexpr double kNear = 1.0 / 64;  // how far above the lowest bound a round looks first

// Per candidate, what the rounds know of its cost: lower bounds for all,
// exact costs for those that were looked at.
struct Costs {
  struct Exact {
    double cost;
    uint32 added;       // chosen colours whose pair costs cost holds
    uint32 generation;  // the call it belongs to
  };

  std::vector<double> bound = std::vector<double>(kThemeBinCount);
  std::vector<Exact> exact = std::vector<Exact>(kThemeBinCount, Exact{0, 0, 0});
  std::vector<uint32> groups = std::vector<uint32>(kGroupCount);  // groups holding a candidate
  uint32 groupCount = 0;
  // Every bin whose bound, when set, was within kNear of the lowest bound
  // set before it, in index order (room for four past the end): all those
  // within kNear of the lowest of all are among them.
  std::vector<uint32> near = std::vector<uint32>(kThemeBinCount + 4);
  uint32 nearCount = 0;
  uint32 generation = 0;

  static Costs& ForThisThread() {
    thread_local Costs costs;
    return costs;
  }

  void NextCall() {
    if (++generation == 0) {
      for (Exact& e : exact) e.generation = 0;
      generation = 1;
    }
  }
};

// Sets every bound to 1 - weight (NaN where the bin is no candidate, so
// that it is never looked at), lists the groups of candidates and the near
// bins; returns the lowest bound (NaN bounds left out).
double StartBoundsPortable(const double* weighted, Costs& costs);
double StartBoundsAvx2(const double* weighted, Costs& costs);

// Adds the bound of each candidate's pair cost against bin k and lists the
// near bins anew; returns the lowest bound. The AVX2 one takes a useful
// bound only.
double RaiseBoundsPortable(const PairCostBound& bound, uint32 k, Costs& costs);
double RaiseBoundsAvx2(const PairCostBound& bound, uint32 k, Costs& costs);

}  // namespace kernels
}  // namespace tintoro
