#include <immintrin.h>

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
#include "engine/extract/PairCostBound.h"
#include "engine/extract/ThemeBins.h"
#include "engine/extract/testing/PlainExtraction.h"

namespace tintoro {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using plain::Pair;
using plain::PairOf;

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

__attribute__((target("avx2"))) void VectorBounds(const PairCostBound& bound, uint32 k, std::vector<double>& out) {
  const PairCostBound::Against against(bound, k);
  for (uint32 base = 0; base < kThemeBinCount; base += PairCostBound::kLanes) {
    __m256d low, high;
    against.Of(base, low, high);
    _mm256_storeu_pd(&out[base], low);
    _mm256_storeu_pd(&out[base + 4], high);
  }
}

// Against every bin, for many bins k (grey ones, whose colours repeat, among
// them): never above the pair cost, and close to it where the pair is far
// apart for ordinary factors (a bound that gave up would leave every
// candidate to be costed).
TEST(ThemeSelectionTest, PairCostBoundNeverAboveThePairCostAndCloseWhenFar) {
  const ExtractionParams kBoundParams[] = {Params(0.23, 0.04, 2.5, 4), Params(1, 1, 10, 0.5), Params(0, 0, 2.5, 4),
                                      Params(0.23, 0.04, 0, 4),   Params(1e6, 1e6, 1e3, 1e-3),
                                      Params(0.23, 0, 2.5, 300)};
  std::mt19937 rng(5);
  std::vector<uint32> ks = {0, 1, ThemeBinIndex(0, 0, 9), ThemeBinIndex(63, 0, 9), ThemeBinIndex(63, 63, 9),
                            kThemeBinCount - 1};
  for (int i = 0; i < 120; ++i) ks.push_back(std::uniform_int_distribution<uint32>(0, kThemeBinCount - 1)(rng));
  const bool avx2 = __builtin_cpu_supports("avx2");
  std::vector<double> vector(kThemeBinCount);
  for (std::size_t p = 0; p < std::size(kBoundParams); ++p) {
    const PairCostBound bound(kBoundParams[p]);
    ASSERT_TRUE(bound.Useful()) << p;
    uint32 above = 0, loose = 0;
    for (const uint32 k : ks) {
      if (avx2) VectorBounds(bound, k, vector);
      for (uint32 i = 0; i < kThemeBinCount; ++i) {
        const Pair exact = PairOf(i, k, kBoundParams[p]);
        const double scalar = bound.Of(i, k);
        above += scalar > exact.cost;
        if (avx2) above += vector[i] > exact.cost;
        // Off by little more than the margin below 1 / d where the inputs'
        // rounding is small beside the distance.
        if (p < 4 && exact.distance >= 20 * kBoundParams[p].minDistance) {
          loose += exact.cost - scalar > 2e-3 * kBoundParams[p].repulsionWeight / exact.distance + 1e-12;
        }
      }
    }
    EXPECT_EQ(above, 0u) << "params " << p;
    EXPECT_EQ(loose, 0u) << "params " << p;
  }
}

TEST(ThemeSelectionTest, PairCostBoundNotUsefulForParametersOutsideItsDomain) {
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const ExtractionParams kBoundParams[] = {Params(-0.1, 0.04, 2.5, 4), Params(0.23, -1, 2.5, 4), Params(2e6, 0.04, 2.5, 4),
                                      Params(0.23, 0.04, -1, 4),  Params(0.23, 0.04, 2.5, 0), Params(0.23, kNaN, 2.5, 4),
                                      Params(0.23, 0.04, 2.5, std::numeric_limits<double>::infinity())};
  for (std::size_t p = 0; p < std::size(kBoundParams); ++p) {
    const PairCostBound bound(kBoundParams[p]);
    EXPECT_FALSE(bound.Useful()) << p;
    EXPECT_EQ(bound.Of(3, 4000), -std::numeric_limits<double>::infinity()) << p;
  }
}

// The bound of a pair cost takes 1 / sqrt from the approximate reciprocal
// square root, less 2^-10: never above the exact value. Every float of two
// binades (the approximation repeats with the exponent's parity), and a
// sample of the others used.
__attribute__((target("avx2"))) uint32 ReciprocalSquareRootExcesses(float from, float to, uint32 step) {
  uint32 excesses = 0;
  uint32 bits;
  std::memcpy(&bits, &from, sizeof bits);
  for (float y = from; y < to;) {
    alignas(32) float in[8], out[8];
    for (int i = 0; i < 8; ++i) {
      std::memcpy(&in[i], &bits, sizeof bits);
      bits += step;
    }
    _mm256_store_ps(out, _mm256_mul_ps(_mm256_rsqrt_ps(_mm256_load_ps(in)), _mm256_set1_ps(1 - 0x1p-10f)));
    for (int i = 0; i < 8; ++i) excesses += static_cast<double>(out[i]) > 1 / std::sqrt(static_cast<double>(in[i]));
    std::memcpy(&y, &bits, sizeof bits);
  }
  return excesses;
}

TEST(ThemeSelectionTest, ReciprocalSquareRootStaysBelowWithItsMargin) {
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2";
  EXPECT_EQ(ReciprocalSquareRootExcesses(1.0f, 4.0f, 1), 0u);
  EXPECT_EQ(ReciprocalSquareRootExcesses(1e-30f, 3e38f, 997), 0u);
}

}  // namespace
}  // namespace tintoro
