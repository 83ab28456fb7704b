#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/PairCostBound.h"
#include "engine/extract/ThemeBins.h"
#include "engine/extract/ThemeSelectionKernels.h"

// The greedy choice needs, each round, the first candidate of the lowest
// cost. Costs are taken exactly (in the order of the plain sum) only for
// candidates that can be that one: every candidate keeps a lower bound of
// its cost, raised each round by a cheap single-precision lower bound of its
// pair cost against the colour just chosen; a candidate whose bound is above
// the lowest exact cost found cannot win nor tie.
namespace tintoro {
namespace {

using namespace kernels;

constexpr double kPushAway = 1.7976931348623156e305;

// The state of one call's rounds.
class Selection {
 public:
  Selection(const double* weighted, const ExtractionParams& params, CodePath path)
      : weighted_(weighted),
        params_(params),
        bins_(ThemeBins::Get()),
        bound_(params),
        costs_(Costs::ForThisThread()),
        vector_(SupportedCodePath(path) == CodePath::kAvx2) {
    costs_.NextCall();
  }

  // Sets every bound to 1 - weight (NaN where the bin is no candidate, so
  // that it is never looked at) and lists the groups of candidates; returns
  // the first candidate, or kThemeBinCount when there is none.
  uint32 Start() {
    lowest_ = vector_ ? StartBoundsAvx2(weighted_, costs_) : StartBoundsPortable(weighted_, costs_);
    for (uint32 g = 0; g < costs_.groupCount; ++g) {
      const uint32 base = costs_.groups[g] * kGroup;
      for (uint32 bin = base; bin < base + kGroup; ++bin) {
        if (weighted_[bin] != 0) return bin;
      }
    }
    return kThemeBinCount;
  }

  // The winner of the next round, given the colours chosen so far (at least
  // one candidate exists).
  uint32 Round(uint32 first) {
    // A NaN cost never wins, except the first candidate's, which a plain scan
    // starts from.
    best_ = first;
    bestCost_ = Evaluate(first);
    if (std::isnan(bestCost_)) return first;
    // Near the lowest bound first: usually enough to find the lowest cost,
    // which then bounds what is left to look at.
    const double near = lowest_ + kNear;
    for (uint32 i = 0; i < costs_.nearCount; ++i) Look(costs_.near[i], near);
    if (bestCost_ <= near) return best_;
    const double wider = lowest_ + 0.25;
    if (bestCost_ > wider) {
      Scan(wider);
      if (bestCost_ <= wider) return best_;
    }
    Scan(bestCost_);
    return best_;
  }

  // Adds the bound of each candidate's pair cost against the colour just
  // chosen.
  void Choose(uint32 bin) {
    chosen_.push_back(bin);
    lowest_ = vector_ && bound_.Useful() ? RaiseBoundsAvx2(bound_, bin, costs_) : RaiseBoundsPortable(bound_, bin, costs_);
  }

 private:
  double PairCost(uint32 i, uint32 k) const {
    if (weighted_[i] < 1e-10 || weighted_[k] < 1e-10) return kPushAway;
    const double dL = bins_.ScaledLightness()[i] - bins_.ScaledLightness()[k];
    const double dA = bins_.LabA()[i] - bins_.LabA()[k];
    const double dB = bins_.LabB()[i] - bins_.LabB()[k];
    const double dC = bins_.Chroma()[i] - bins_.Chroma()[k];
    const double dC2 = dC * dC;
    const double d = std::sqrt(params_.distanceLightnessFactor * (dL * dL) + params_.distanceChromaFactor * dC2 +
                               (dA * dA + dB * dB - dC2));
    return d < params_.minDistance ? (1 - d / params_.minDistance) * kPushAway
                                   : (1 / d - 1 / params_.minDistance) * params_.repulsionWeight;
  }

  // The exact cost of bin against every colour chosen so far: 1 - weight
  // plus the pair costs in the order of choice, resumed where the last look
  // at it stopped. Its bound becomes that cost.
  double Evaluate(uint32 bin) {
    Costs::Exact& e = costs_.exact[bin];
    if (e.generation != costs_.generation) e = {1 - weighted_[bin], 0, costs_.generation};
    for (; e.added < chosen_.size(); ++e.added) e.cost += PairCost(bin, chosen_[e.added]);
    costs_.bound[bin] = e.cost;
    return e.cost;
  }

  // Takes bin's exact cost when its bound is threshold or less; candidates
  // are looked at in index order, and a later one must be strictly lower to
  // win.
  void Look(uint32 bin, double threshold) {
    if (!(costs_.bound[bin] <= threshold)) return;
    const double cost = Evaluate(bin);
    if (cost < bestCost_ || (cost == bestCost_ && bin < best_)) {
      best_ = bin;
      bestCost_ = cost;
    }
  }

  // Looks at every candidate.
  void Scan(double threshold) {
    for (uint32 g = 0; g < costs_.groupCount; ++g) {
      const uint32 base = costs_.groups[g] * kGroup;
      for (uint32 bin = base; bin < base + kGroup; ++bin) Look(bin, threshold);
    }
  }

  const double* weighted_;
  const ExtractionParams& params_;
  const ThemeBins& bins_;
  const PairCostBound bound_;
  Costs& costs_;
  const bool vector_;
  std::vector<uint32> chosen_;
  double lowest_ = 0;  // the lowest bound (NaN bounds left out)
  uint32 best_ = 0;
  double bestCost_ = 0;
};

}  // namespace

void SelectThemeColors(const double* weighted, const ExtractionParams& params, uint32 count, CodePath path,
                       std::vector<ChosenColor>& chosen) {
  chosen.clear();
  Selection selection(weighted, params, path);
  const uint32 first = selection.Start();
  if (first == kThemeBinCount) return;
  for (uint32 round = 0; round < count; ++round) {
    const uint32 best = selection.Round(first);
    chosen.push_back({best, weighted[best]});
    if (round + 1 < count) selection.Choose(best);
  }

  const ThemeBins& bins = ThemeBins::Get();
  std::stable_sort(chosen.begin(), chosen.end(), [&](const ChosenColor& x, const ChosenColor& y) {
    const ThemeBinColor& cx = bins.Candidate(x.bin);
    const ThemeBinColor& cy = bins.Candidate(y.bin);
    if (cx.hueKey != cy.hueKey) return cx.hueKey > cy.hueKey;
    if (cx.saturationKey != cy.saturationKey) return cx.saturationKey > cy.saturationKey;
    return cx.brightnessKey > cy.brightnessKey;
  });
}

}  // namespace tintoro
