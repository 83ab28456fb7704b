#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/extract/CodePath.h"
#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/ThemeBins.h"
#include "engine/extract/testing/PlainExtraction.h"

namespace tintoro {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void ExpectMatchesPlainReading(const std::vector<double>& weighted, const ExtractionParams& params, uint32 count,
                               const std::string& what) {
  const std::vector<ChosenColor> want = plain::Selection(weighted, params, count);
  for (CodePath path : AvailableCodePaths()) {
    const std::string label = what + " (" + CodePathName(path) + ")";
    std::vector<ChosenColor> got = {{7, 7.0}};
    SelectThemeColors(weighted.data(), params, count, path, got);
    ASSERT_EQ(got.size(), want.size()) << label;
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got[i].bin, want[i].bin) << label << " #" << i;
      EXPECT_EQ(std::memcmp(&got[i].weight, &want[i].weight, sizeof(double)), 0) << label << " #" << i;
    }
  }
}

ExtractionParams Params(double chromaFactor, double lightnessFactor, double repulsion, double minDistance) {
  ExtractionParams p;
  p.distanceChromaFactor = chromaFactor;
  p.distanceLightnessFactor = lightnessFactor;
  p.repulsionWeight = repulsion;
  p.minDistance = minDistance;
  return p;
}

// The defaults, and others, the pruning's bounds included and left out.
const ExtractionParams kParams[] = {
    Params(0.23, 0.04, 2.5, 4),  Params(0.23, 0.04, 2.5, 40), Params(1, 1, 10, 0.5),  Params(0, 0, 2.5, 4),
    Params(0.23, 0.04, 0, 4),    Params(0.23, 0.04, -1, 4),   Params(-0.5, 0.04, 2.5, 4), Params(0.23, 0.04, 2.5, 0),
    Params(0.23, 0.04, 2.5, -3), Params(0.23, kNaN, 2.5, 4),  Params(1e7, 0.04, 2.5, 4)};

TEST(ThemeSelectionTest, MatchesPlainReadingOnRandomWeights) {
  std::mt19937 rng(99);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int round = 0; round < 12; ++round) {
    // Dense and sparse; weights spread over (0, 1] like normalised ones, or
    // drawn from a few values so that costs tie or nearly tie.
    std::vector<double> weighted(kThemeBinCount, 0.0);
    const double fill = round % 3 == 0 ? 0.003 : round % 3 == 1 ? 0.3 : 0.95;
    const double few[] = {1, 0.75, 0.5, 0.5 + 1e-15, 0.25};
    for (double& w : weighted) {
      if (unit(rng) >= fill) continue;
      w = round % 2 == 0 ? unit(rng) : few[std::uniform_int_distribution<int>(0, 4)(rng)];
    }
    weighted[std::uniform_int_distribution<uint32>(0, kThemeBinCount - 1)(rng)] = 1;
    for (std::size_t p = 0; p < std::size(kParams); ++p) {
      // The bounds only prune with the defaults and other sound parameters;
      // dense histograms under the others take long in the plain reading.
      if (fill > 0.5 && p >= 5) continue;
      ExpectMatchesPlainReading(weighted, kParams[p], 5, "round " + std::to_string(round) + " params " +
                                                             std::to_string(p));
    }
  }
}

// Grey bins (saturation bin 0) of every hue bin share one colour, so their
// costs tie exactly; the first in index order must win.
TEST(ThemeSelectionTest, ExactTiesGoToTheFirstCandidate) {
  for (const double w : {1.0, 0.5}) {
    std::vector<double> weighted(kThemeBinCount, 0.0);
    for (uint32 h = 0; h < kHueBinCount; h += 3) {
      for (uint32 v = 0; v < kBrightnessBinCount; ++v) weighted[ThemeBinIndex(h, 0, v)] = w;
    }
    for (uint32 s = 10; s < 64; s += 9) weighted[ThemeBinIndex(20, s, 7)] = w;
    for (const uint32 count : {1u, 5u, 12u}) {
      ExpectMatchesPlainReading(weighted, kParams[0], count, "w " + std::to_string(w));
    }
  }
}

// Weights at the 1e-10 border (below it every pair is pushed away), NaN
// weights (a NaN cost never wins, except the first candidate's), more
// rounds than candidates, no candidate and no round.
TEST(ThemeSelectionTest, MatchesPlainReadingOnCraftedWeights) {
  struct Case {
    const char* what;
    std::vector<std::pair<uint32, double>> weights;
    uint32 count;
  };
  const double below = std::nextafter(1e-10, 0.0);
  const Case kCases[] = {
      {"border", {{100, 1e-10}, {5000, below}, {9000, 0.9}, {20000, 1e-10}, {30000, 0.3}}, 5},
      {"all light", {{100, below}, {5000, 1e-12}, {9000, below}}, 5},
      {"first NaN", {{100, kNaN}, {5000, 0.9}, {9000, 0.4}}, 4},
      {"later NaN", {{100, 0.2}, {5000, kNaN}, {9000, 0.9}}, 4},
      {"negative and huge", {{100, -2}, {5000, 1e300}, {9000, 0.9}, {12000, -0.0}}, 4},
      {"one candidate", {{4321, 0.7}}, 5},
      {"fewer than rounds", {{10, 1}, {20000, 1}}, 7},
      {"no candidate", {}, 5},
      {"no round", {{10, 1}, {20000, 1}}, 0},
  };
  for (const Case& c : kCases) {
    std::vector<double> weighted(kThemeBinCount, 0.0);
    for (const auto& [bin, w] : c.weights) weighted[bin] = w;
    for (const ExtractionParams& p : kParams) ExpectMatchesPlainReading(weighted, p, c.count, c.what);
  }
}

}  // namespace
}  // namespace tintoro
