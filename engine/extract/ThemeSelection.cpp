#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/LanePacking.h"
#include "engine/extract/PairCostBound.h"
#include "engine/extract/PixelRun.h"
#include "engine/extract/ThemeBins.h"

// The greedy choice needs, each round, the first candidate of the lowest
// cost. Costs are taken exactly (in the order of the plain sum) only for
// candidates that can be that one: every candidate keeps a lower bound of
// its cost, raised each round by a cheap single-precision lower bound of its
// pair cost against the colour just chosen; a candidate whose bound is above
// the lowest exact cost found cannot win nor tie.
namespace tintoro {
namespace {

constexpr double kPushAway = 1.7976931348623156e305;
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

// The state of one call's rounds.
class Selection {
 public:
  Selection(const double* weighted, const ExtractionParams& params)
      : weighted_(weighted),
        params_(params),
        bins_(ThemeBins::Get()),
        bound_(params),
        costs_(Costs::ForThisThread()),
        vector_(ExtractorVectorCode()) {
    costs_.NextCall();
  }

  // Sets every bound to 1 - weight (NaN where the bin is no candidate, so
  // that it is never looked at) and lists the groups of candidates; returns
  // the first candidate, or kThemeBinCount when there is none.
  uint32 Start() {
    lowest_ = vector_ ? StartAvx2() : StartPortable();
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
    lowest_ = vector_ && bound_.Useful() ? RaiseAvx2(bin) : RaisePortable(bin);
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

  // Notes bin as near when its new bound b is within kNear of lowest, the
  // lowest bound set before it.
  void NoteNear(uint32 bin, double b, double lowest) {
    costs_.near[costs_.nearCount] = bin;
    costs_.nearCount += b <= lowest + kNear;
  }

  double StartPortable() {
    double lowest = std::numeric_limits<double>::infinity();
    costs_.groupCount = 0;
    costs_.nearCount = 0;
    for (uint32 g = 0; g < kGroupCount; ++g) {
      bool any = false;
      for (uint32 bin = g * kGroup; bin < (g + 1) * kGroup; ++bin) {
        const double w = weighted_[bin];
        const double b = w != 0 ? 1 - w : std::numeric_limits<double>::quiet_NaN();
        costs_.bound[bin] = b;
        NoteNear(bin, b, lowest);
        lowest = std::min(lowest, b);  // skips NaN
        any |= w != 0;
      }
      if (any) costs_.groups[costs_.groupCount++] = g;
    }
    return lowest;
  }

  double RaisePortable(uint32 k) {
    double lowest = std::numeric_limits<double>::infinity();
    double* bound = costs_.bound.data();
    costs_.nearCount = 0;
    for (uint32 g = 0; g < costs_.groupCount; ++g) {
      const uint32 base = costs_.groups[g] * kGroup;
      for (uint32 bin = base; bin < base + kGroup; ++bin) {
        bound[bin] += bound_.Of(bin, k);
        NoteNear(bin, bound[bin], lowest);
        lowest = std::min(lowest, bound[bin]);
      }
    }
    return lowest;
  }

  // NoteNear for the group of bins from bin, whose bounds are b, against
  // each lane's lowest bound before the group (never below the lowest of
  // all); returns the new lane-wise lowest.
  // near and count are the list and its length, held apart from costs_ so
  // that the compiler keeps them in registers.
  __attribute__((target("avx2,popcnt"))) static __m256d NoteNearAvx2(uint32 bin, const __m256d* b, __m256d lowest,
                                                                     __m256d nearness, uint32* near, uint32& count) {
    const __m256d limit = _mm256_add_pd(lowest, nearness);
    const __m256d lowNear = _mm256_cmp_pd(b[0], limit, _CMP_LE_OQ);
    const __m256d highNear = _mm256_cmp_pd(b[1], limit, _CMP_LE_OQ);
    if (_mm256_movemask_pd(_mm256_or_pd(lowNear, highNear)) != 0) {
      const uint32 low = _mm256_movemask_pd(lowNear);
      const uint32 high = _mm256_movemask_pd(highNear);
      const __m128i lanes = _mm_add_epi32(_mm_set1_epi32(bin), _mm_setr_epi32(0, 1, 2, 3));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(near + count),
                       _mm_shuffle_epi8(lanes, _mm_load_si128(reinterpret_cast<const __m128i*>(kPackLanes[low]))));
      count += __builtin_popcount(low);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(near + count),
                       _mm_shuffle_epi8(_mm_add_epi32(lanes, _mm_set1_epi32(4)),
                                        _mm_load_si128(reinterpret_cast<const __m128i*>(kPackLanes[high]))));
      count += __builtin_popcount(high);
    }
    return _mm256_min_pd(b[1], _mm256_min_pd(b[0], lowest));  // NaN bounds give way
  }

  __attribute__((target("avx2,popcnt"))) double StartAvx2();
  __attribute__((target("avx2,popcnt"))) double RaiseAvx2(uint32 k);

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

__attribute__((target("avx2"))) double LowestOf(__m256d lowest) {
  alignas(32) double lanes[4];
  _mm256_store_pd(lanes, lowest);
  return std::min(std::min(lanes[0], lanes[1]), std::min(lanes[2], lanes[3]));
}

__attribute__((target("avx2,popcnt"))) double Selection::StartAvx2() {
  const __m256d zero = _mm256_setzero_pd();
  const __m256d one = _mm256_set1_pd(1);
  const __m256d none = _mm256_set1_pd(std::numeric_limits<double>::quiet_NaN());
  __m256d lowest = _mm256_set1_pd(std::numeric_limits<double>::infinity());
  const __m256d nearness = _mm256_set1_pd(kNear);
  double* bound = costs_.bound.data();
  uint32* const groups = costs_.groups.data();
  uint32 groupCount = 0;
  uint32* const near = costs_.near.data();
  uint32 nearCount = 0;
  for (uint32 g = 0; g < kGroupCount; ++g) {
    const uint32 base = g * kGroup;
    int any = 0;
    __m256d b[2];
    for (uint32 j = 0; j < kGroup; j += 4) {
      const __m256d w = _mm256_loadu_pd(weighted_ + base + j);
      const __m256d candidate = _mm256_cmp_pd(w, zero, _CMP_NEQ_UQ);
      b[j / 4] = _mm256_blendv_pd(none, _mm256_sub_pd(one, w), candidate);
      _mm256_storeu_pd(bound + base + j, b[j / 4]);
      any |= _mm256_movemask_pd(candidate);
    }
    lowest = NoteNearAvx2(base, b, lowest, nearness, near, nearCount);
    groups[groupCount] = g;
    groupCount += any != 0;
  }
  costs_.groupCount = groupCount;
  costs_.nearCount = nearCount;
  return LowestOf(lowest);
}

// RaisePortable with the vector form of the bound.
__attribute__((target("avx2,popcnt"))) double Selection::RaiseAvx2(uint32 k) {
  double* bound = costs_.bound.data();
  const PairCostBound::Against against(bound_, k);
  const __m256d nearness = _mm256_set1_pd(kNear);
  __m256d lowest = _mm256_set1_pd(std::numeric_limits<double>::infinity());
  const uint32* const groups = costs_.groups.data();
  const uint32 groupCount = costs_.groupCount;
  uint32* const near = costs_.near.data();
  uint32 nearCount = 0;
  for (uint32 g = 0; g < groupCount; ++g) {
    const uint32 base = groups[g] * kGroup;
    __m256d b[2];
    against.Of(base, b[0], b[1]);
    for (int half = 0; half < 2; ++half) {
      b[half] = _mm256_add_pd(_mm256_loadu_pd(bound + base + 4 * half), b[half]);
      _mm256_storeu_pd(bound + base + 4 * half, b[half]);
    }
    lowest = NoteNearAvx2(base, b, lowest, nearness, near, nearCount);
  }
  costs_.nearCount = nearCount;
  return LowestOf(lowest);
}

}  // namespace

void SelectThemeColors(const double* weighted, const ExtractionParams& params, uint32 count,
                       std::vector<ChosenColor>& chosen) {
  chosen.clear();
  Selection selection(weighted, params);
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
