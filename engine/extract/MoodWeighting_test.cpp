#include <gtest/gtest.h>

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

// Bit for bit, NaN and the sign of zero included.
void ExpectSameBits(const std::vector<double>& got, const std::vector<double>& want, const std::string& what) {
  uint32 differences = 0;
  for (uint32 bin = 0; bin < kThemeBinCount; ++bin) {
    if (std::memcmp(&got[bin], &want[bin], sizeof(double)) == 0) continue;
    if (++differences <= 5) ADD_FAILURE() << what << " bin " << bin << ": " << got[bin] << " != " << want[bin];
  }
  EXPECT_EQ(differences, 0u) << what;
}

void ExpectMatchesPlainReading(const std::vector<double>& raw, double a, double b, const std::string& what) {
  std::vector<double> want;
  const uint32 wantCount = plain::Weighting(raw, a, b, want);
  for (CodePath path : AvailableCodePaths()) {
    const std::string label = what + " (" + CodePathName(path) + ")";
    std::vector<double> got(kThemeBinCount, 7.0);
    EXPECT_EQ(WeightThemeHistogram(raw.data(), a, b, path, got.data()), wantCount) << label;
    ExpectSameBits(got, want, label);
  }
}

// The moods' weights, no preference, and weights of no mood.
const double kWeights[][2] = {{0.5, 0}, {0.88, 0.75}, {-0.8, -0.8}, {-0.8, 0.6}, {0.6, -0.7},
                              {0, 0},   {0.3, -0.2},  {-1, 1},     {1, -0.49}};

TEST(MoodWeightingTest, MatchesPlainReadingOnRandomHistograms) {
  std::mt19937 rng(4711);
  for (int round = 0; round < 24; ++round) {
    // Sparse and dense histograms; small whole counts (many at the shape's
    // floor), large ones, and fractions.
    std::vector<double> raw(kThemeBinCount, 0.0);
    const double fill = round % 3 == 0 ? 0.02 : round % 3 == 1 ? 0.5 : 1.0;
    std::uniform_real_distribution<double> unit(0, 1);
    for (double& n : raw) {
      if (unit(rng) >= fill) continue;
      const double pick = unit(rng);
      n = pick < 0.6   ? std::floor(1 + unit(rng) * 60)
          : pick < 0.85 ? std::floor(1 + unit(rng) * 9000)
          : pick < 0.95 ? std::floor(unit(rng) * 5e6)
                        : unit(rng) * 100;
    }
    for (const auto& w : kWeights) {
      ExpectMatchesPlainReading(raw, w[0], w[1], "round " + std::to_string(round) + " a " + std::to_string(w[0]) +
                                                      " b " + std::to_string(w[1]));
    }
  }
}

// Weights at and around the 0.01 border, the table's last count and the
// first past it, and inputs that are no counts at all.
TEST(MoodWeightingTest, MatchesPlainReadingOnCraftedCounts) {
  const double kCounts[] = {1,    9,      10,     11,      4095,   4096,   4097,   10.000000000000002,
                            0.5,  1e-300, -0.0,   -3,      1e308,  std::numeric_limits<double>::quiet_NaN(),
                            2.5e6, 12,    std::numeric_limits<double>::infinity()};
  for (std::size_t c = 0; c < std::size(kCounts); ++c) {
    // The count in every bin of one hue (all shapes, floor or not), beside
    // bins of ordinary counts.
    std::vector<double> raw(kThemeBinCount, 0.0);
    for (uint32 bin = 0; bin < kThemeBinCount; bin += 7) raw[bin] = 40;
    for (uint32 bin = 5 * 640; bin < 6 * 640; ++bin) raw[bin] = kCounts[c];
    for (const auto& w : kWeights) {
      ExpectMatchesPlainReading(raw, w[0], w[1], "count " + std::to_string(kCounts[c]));
    }
  }
}

// When no weight is above 0.01 the weights stay unnormalised and the count
// is 0; just above it the heaviest bin gets 1.
TEST(MoodWeightingTest, HeaviestAtTheBorder) {
  struct Case {
    double n;
    uint32 nonZero;
  };
  // Bin 0 has saturation bin 0: its shape is at the floor, w = n * 0.001.
  const Case kCases[] = {{10, 0}, {9, 0}, {11, 1}, {0, 0}};
  for (const Case& c : kCases) {
    std::vector<double> raw(kThemeBinCount, 0.0);
    raw[0] = c.n;
    std::vector<double> got(kThemeBinCount);
    EXPECT_EQ(WeightThemeHistogram(raw.data(), 0.5, 0, FastestCodePath(), got.data()), c.nonZero) << c.n;
    EXPECT_EQ(got[0], c.nonZero == 1 ? 1.0 : c.n * 0.001) << c.n;
    ExpectMatchesPlainReading(raw, 0.5, 0, "n " + std::to_string(c.n));
  }
}

}  // namespace
}  // namespace tintoro
