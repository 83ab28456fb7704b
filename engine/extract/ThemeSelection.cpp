#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/PixelRun.h"
#include "engine/extract/ThemeBins.h"

namespace tintoro {
namespace {

constexpr double kPushAway = 1.7976931348623156e305;

// The candidates as columns, for the loops over all of them; padded to a
// multiple of four with candidates of weight 0 that are never chosen.
struct Candidates {
  std::size_t count = 0;
  std::vector<uint32> bin;
  std::vector<double> weight, lightness, a, b, chroma, cost;

  // Every bin of non-zero weight, in index order.
  void Gather(const double* weighted, const ThemeBins& bins) {
    std::size_t n = 0;
    for (uint32 i = 0; i < kThemeBinCount; ++i) n += weighted[i] != 0;
    count = n;
    const std::size_t padded = (n + 3) / 4 * 4;
    for (auto* column : {&weight, &lightness, &a, &b, &chroma, &cost}) column->assign(padded, 0.0);
    bin.assign(padded, 0);
    std::size_t k = 0;
    for (uint32 i = 0; i < kThemeBinCount; ++i) {
      if (weighted[i] == 0) continue;
      bin[k] = i;
      weight[k] = weighted[i];
      lightness[k] = bins.ScaledLightness()[i];
      a[k] = bins.LabA()[i];
      b[k] = bins.LabB()[i];
      chroma[k] = bins.Chroma()[i];
      cost[k] = 1 - weighted[i];
      ++k;
    }
    for (; k < padded; ++k) cost[k] = 1;  // padding: weight 0, never chosen
  }
};

double PairCost(const Candidates& c, std::size_t i, std::size_t k, const ExtractionParams& params) {
  if (c.weight[i] < 1e-10 || c.weight[k] < 1e-10) return kPushAway;
  const double dL = c.lightness[i] - c.lightness[k];
  const double dA = c.a[i] - c.a[k];
  const double dB = c.b[i] - c.b[k];
  const double dC = c.chroma[i] - c.chroma[k];
  const double dC2 = dC * dC;
  const double d = std::sqrt(params.distanceLightnessFactor * (dL * dL) + params.distanceChromaFactor * dC2 +
                             (dA * dA + dB * dB - dC2));
  return d < params.minDistance ? (1 - d / params.minDistance) * kPushAway
                                : (1 / d - 1 / params.minDistance) * params.repulsionWeight;
}

// Adds pair(c, k) to every candidate's cost, k being the candidate at
// index chosen.
void AddPairCostsPortable(Candidates& c, std::size_t chosen, const ExtractionParams& params) {
  for (std::size_t i = 0; i < c.bin.size(); ++i) c.cost[i] += PairCost(c, i, chosen, params);
}

// The same steps as PairCost, four candidates at a time.
__attribute__((target("avx2"))) void AddPairCostsAvx2(Candidates& c, std::size_t chosen,
                                                      const ExtractionParams& params) {
  const __m256d tiny = _mm256_set1_pd(1e-10);
  const __m256d push = _mm256_set1_pd(kPushAway);
  const __m256d one = _mm256_set1_pd(1);
  const __m256d lightnessFactor = _mm256_set1_pd(params.distanceLightnessFactor);
  const __m256d chromaFactor = _mm256_set1_pd(params.distanceChromaFactor);
  const __m256d minDistance = _mm256_set1_pd(params.minDistance);
  const __m256d inverseMin = _mm256_div_pd(one, minDistance);
  const __m256d repulsion = _mm256_set1_pd(params.repulsionWeight);
  const __m256d kl = _mm256_set1_pd(c.lightness[chosen]);
  const __m256d ka = _mm256_set1_pd(c.a[chosen]);
  const __m256d kb = _mm256_set1_pd(c.b[chosen]);
  const __m256d kc = _mm256_set1_pd(c.chroma[chosen]);
  const bool chosenLight = c.weight[chosen] < 1e-10;
  for (std::size_t i = 0; i < c.bin.size(); i += 4) {
    const __m256d dL = _mm256_sub_pd(_mm256_loadu_pd(&c.lightness[i]), kl);
    const __m256d dA = _mm256_sub_pd(_mm256_loadu_pd(&c.a[i]), ka);
    const __m256d dB = _mm256_sub_pd(_mm256_loadu_pd(&c.b[i]), kb);
    const __m256d dC = _mm256_sub_pd(_mm256_loadu_pd(&c.chroma[i]), kc);
    const __m256d dC2 = _mm256_mul_pd(dC, dC);
    const __m256d sum = _mm256_add_pd(
        _mm256_add_pd(_mm256_mul_pd(lightnessFactor, _mm256_mul_pd(dL, dL)), _mm256_mul_pd(chromaFactor, dC2)),
        _mm256_sub_pd(_mm256_add_pd(_mm256_mul_pd(dA, dA), _mm256_mul_pd(dB, dB)), dC2));
    const __m256d d = _mm256_sqrt_pd(sum);
    __m256d pair = _mm256_mul_pd(_mm256_sub_pd(_mm256_div_pd(one, d), inverseMin), repulsion);
    // Few candidates lie within minDistance of a chosen colour: their
    // division is done only where one does.
    const __m256d isNear = _mm256_cmp_pd(d, minDistance, _CMP_LT_OQ);
    if (_mm256_movemask_pd(isNear) != 0) {
      const __m256d near = _mm256_mul_pd(_mm256_sub_pd(one, _mm256_div_pd(d, minDistance)), push);
      pair = _mm256_blendv_pd(pair, near, isNear);
    }
    __m256d light = _mm256_cmp_pd(_mm256_loadu_pd(&c.weight[i]), tiny, _CMP_LT_OQ);
    if (chosenLight) light = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    pair = _mm256_blendv_pd(pair, push, light);
    _mm256_storeu_pd(&c.cost[i], _mm256_add_pd(_mm256_loadu_pd(&c.cost[i]), pair));
  }
}

// The first candidate of the lowest cost, as a plain scan finds it: a later
// candidate must be strictly lower.
std::size_t LowestPortable(const Candidates& c) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < c.count; ++i) {
    if (c.cost[i] < c.cost[best]) best = i;
  }
  return best;
}

// The same: the least cost over four lanes (a NaN cost never wins, unless it
// is the first), then its first position.
__attribute__((target("avx2"))) std::size_t LowestAvx2(const Candidates& c) {
  const double* cost = c.cost.data();
  if (std::isnan(cost[0])) return 0;
  __m256d least = _mm256_set1_pd(cost[0]);
  std::size_t i = 0;
  for (; i + 4 <= c.count; i += 4) least = _mm256_min_pd(_mm256_loadu_pd(cost + i), least);
  alignas(32) double lanes[4];
  _mm256_store_pd(lanes, least);
  double lowest = std::min(std::min(lanes[0], lanes[1]), std::min(lanes[2], lanes[3]));
  for (; i < c.count; ++i) lowest = cost[i] < lowest ? cost[i] : lowest;
  const __m256d wanted = _mm256_set1_pd(lowest);
  for (i = 0; i + 4 <= c.count; i += 4) {
    const int hits = _mm256_movemask_pd(_mm256_cmp_pd(_mm256_loadu_pd(cost + i), wanted, _CMP_EQ_OQ));
    if (hits != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(hits)));
  }
  while (cost[i] != lowest) ++i;
  return i;
}

}  // namespace

void SelectThemeColors(const double* weighted, const ExtractionParams& params, uint32 count,
                       std::vector<ChosenColor>& chosen) {
  const ThemeBins& bins = ThemeBins::Get();
  chosen.clear();
  Candidates c;
  c.Gather(weighted, bins);
  if (c.count == 0) return;
  const bool vector = ExtractorVectorCode();

  // Each cost is 1 - weight plus the pair costs against the colours chosen
  // so far, added in the order they were chosen.
  for (uint32 round = 0; round < count; ++round) {
    const std::size_t best = vector ? LowestAvx2(c) : LowestPortable(c);
    chosen.push_back({c.bin[best], c.weight[best]});
    if (round + 1 == count) break;
    if (vector) {
      AddPairCostsAvx2(c, best, params);
    } else {
      AddPairCostsPortable(c, best, params);
    }
  }

  std::stable_sort(chosen.begin(), chosen.end(), [&](const ChosenColor& x, const ChosenColor& y) {
    const ThemeBinColor& cx = bins.Candidate(x.bin);
    const ThemeBinColor& cy = bins.Candidate(y.bin);
    if (cx.hueKey != cy.hueKey) return cx.hueKey > cy.hueKey;
    if (cx.saturationKey != cy.saturationKey) return cx.saturationKey > cy.saturationKey;
    return cx.brightnessKey > cy.brightnessKey;
  });
}

}  // namespace tintoro
