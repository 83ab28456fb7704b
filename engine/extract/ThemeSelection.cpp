#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/ThemeBins.h"

namespace tintoro {
namespace {

constexpr double kPushAway = 1.7976931348623156e305;

// The candidates as columns, for the loops over all of them.
struct Candidates {
  std::vector<uint32> bin;
  std::vector<double> weight, lightness, a, b, chroma, cost;

  void Add(uint32 index, double w, const ThemeBinColor& c) {
    bin.push_back(index);
    weight.push_back(w);
    lightness.push_back(c.scaledLightness);
    a.push_back(c.a);
    b.push_back(c.b);
    chroma.push_back(c.chroma);
    cost.push_back(1 - w);
  }
};

// Adds pair(c, k) to every candidate's cost, k being the candidate at
// index chosen.
void AddPairCosts(Candidates& c, std::size_t chosen, const ExtractionParams& params) {
  const double kw = c.weight[chosen];
  const double kl = c.lightness[chosen], ka = c.a[chosen], kb = c.b[chosen], kc = c.chroma[chosen];
  const double lightnessFactor = params.distanceLightnessFactor;
  const double chromaFactor = params.distanceChromaFactor;
  const double minDistance = params.minDistance;
  const double repulsion = params.repulsionWeight;
  const std::size_t n = c.bin.size();
  for (std::size_t i = 0; i < n; ++i) {
    double pair;
    if (c.weight[i] < 1e-10 || kw < 1e-10) {
      pair = kPushAway;
    } else {
      const double dL = c.lightness[i] - kl;
      const double dA = c.a[i] - ka;
      const double dB = c.b[i] - kb;
      const double dC = c.chroma[i] - kc;
      const double dC2 = dC * dC;
      const double d = std::sqrt(lightnessFactor * (dL * dL) + chromaFactor * dC2 + (dA * dA + dB * dB - dC2));
      pair = d < minDistance ? (1 - d / minDistance) * kPushAway : (1 / d - 1 / minDistance) * repulsion;
    }
    c.cost[i] += pair;
  }
}

}  // namespace

void SelectThemeColors(const double* weighted, const ExtractionParams& params, uint32 count,
                       std::vector<ChosenColor>& chosen) {
  const ThemeBins& bins = ThemeBins::Get();
  chosen.clear();
  Candidates c;
  for (uint32 bin = 0; bin < kThemeBinCount; ++bin) {
    if (weighted[bin] != 0) c.Add(bin, weighted[bin], bins.Candidate(bin));
  }
  if (c.bin.empty()) return;

  // Each cost is 1 - weight plus the pair costs against the colours chosen
  // so far, added in the order they were chosen.
  for (uint32 round = 0; round < count; ++round) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < c.cost.size(); ++i) {
      if (c.cost[i] < c.cost[best]) best = i;
    }
    chosen.push_back({c.bin[best], c.weight[best]});
    if (round + 1 < count) AddPairCosts(c, best, params);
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
