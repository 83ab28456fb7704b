#include "engine/extract/PairCostBound.h"

#include <immintrin.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/extract/ExtractionParams.h"
#include "engine/extract/ThemeBins.h"
#include "engine/extract/testing/PlainExtraction.h"

namespace tintoro {
namespace {

using plain::Pair;
using plain::PairOf;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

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
TEST(PairCostBoundTest, PairCostBoundNeverAboveThePairCostAndCloseWhenFar) {
  // distanceChromaFactor, distanceLightnessFactor, repulsionWeight, minDistance
  const ExtractionParams kBoundParams[] = {{0.23, 0.04, 2.5, 4}, {1, 1, 10, 0.5},         {0, 0, 2.5, 4},
                                           {0.23, 0.04, 0, 4},   {1e6, 1e6, 1e3, 1e-3}, {0.23, 0, 2.5, 300}};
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

TEST(PairCostBoundTest, PairCostBoundNotUsefulForParametersOutsideItsDomain) {
  const ExtractionParams kBoundParams[] = {{-0.1, 0.04, 2.5, 4}, {0.23, -1, 2.5, 4},   {2e6, 0.04, 2.5, 4},
                                           {0.23, 0.04, -1, 4},  {0.23, 0.04, 2.5, 0}, {0.23, kNaN, 2.5, 4},
                                           {0.23, 0.04, 2.5, std::numeric_limits<double>::infinity()}};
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

TEST(PairCostBoundTest, ReciprocalSquareRootStaysBelowWithItsMargin) {
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2";
  EXPECT_EQ(ReciprocalSquareRootExcesses(1.0f, 4.0f, 1), 0u);
  EXPECT_EQ(ReciprocalSquareRootExcesses(1e-30f, 3e38f, 997), 0u);
}

}  // namespace
}  // namespace tintoro
