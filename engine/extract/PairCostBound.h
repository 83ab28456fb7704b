// tintoro::PairCostBound: a lower bound of the pair cost that the greedy
// colour choice adds between two bins, cheap enough to take for every
// candidate in every round.
//
// It is never above the pair cost as the choice computes it (in double
// precision), whatever the parameters; where they leave no useful bound (a
// distance factor that is negative or above 1e6, a minDistance that is not
// positive and finite, a repulsionWeight that is negative or not finite) it
// is -infinity. A pair closer than minDistance, or of a weight below 1e-10,
// costs 0 or more, so the bound is never above 0 either.
#pragma once

#include <immintrin.h>

#include "engine/extract/ExtractionParams.h"
#include "engine/extract/ThemeBins.h"

namespace tintoro {

class PairCostBound {
 public:
  static constexpr uint32 kLanes = 8;  // bins per step of the vector code

  explicit PairCostBound(const ExtractionParams& params);

  bool Useful() const { return useful_; }

  // The bound of the pair cost of bins i and k.
  double Of(uint32 i, uint32 k) const;

  class Against;

 private:
  // The bins' distance inputs (scaled lightness, a, b, chroma) in single
  // precision, kLanes bins at a time, built once per process.
  struct Columns {
    struct Group {
      alignas(32) float lightness[kLanes];
      float a[kLanes];
      float b[kLanes];
      float chroma[kLanes];
    };
    Group groups[kThemeBinCount / kLanes];
    double error[4];  // per input, the largest rounding error
    double range[4];  // per input, the range of the rounded values

    static const Columns& Get();
    const Group& Of(uint32 bin) const { return groups[bin / kLanes]; }
  };

  const Columns& columns_;
  bool useful_ = false;
  float lightnessFactor_ = 0;
  float chromaFactor_ = 0;
  float absolute_ = 0;  // what the rounded inputs can add to a squared distance
  double inverseMin_ = 0;
  double repulsion_ = 0;
  // The same rounded up to single precision for the vector code, which
  // takes the last steps in single precision too and keeps below them by
  // a slack of 2^-20 of their product.
  float inverseMinUp_ = 0;
  float repulsionUp_ = 0;
  float slack_ = 0;
  // The rounding of the single-precision sums, relative to their terms, and
  // the margin below the approximate 1 / sqrt.
  static constexpr float kRelative = 0x1p-19f;
  static constexpr float kMargin = 1 - 0x1p-10f;
};

// The bounds against one bin k, kLanes bins at a time (AVX2 only; a useful
// bound only). 1 / sqrt comes from the approximate reciprocal square root,
// whose relative error (at most 1.5 * 2^-12) the margin more than covers.
class PairCostBound::Against {
 public:
  __attribute__((target("avx2"))) Against(const PairCostBound& bound, uint32 k)
      : columns_(bound.columns_),
        lightness_(_mm256_set1_ps(columns_.Of(k).lightness[k % kLanes])),
        a_(_mm256_set1_ps(columns_.Of(k).a[k % kLanes])),
        b_(_mm256_set1_ps(columns_.Of(k).b[k % kLanes])),
        chroma_(_mm256_set1_ps(columns_.Of(k).chroma[k % kLanes])),
        lightnessFactor_(_mm256_set1_ps(bound.lightnessFactor_)),
        chromaFactor_(_mm256_set1_ps(bound.chromaFactor_)),
        absolute_(_mm256_set1_ps(bound.absolute_)),
        inverseMin_(_mm256_set1_ps(bound.inverseMinUp_)),
        repulsion_(_mm256_set1_ps(bound.repulsionUp_)),
        slack_(_mm256_set1_ps(bound.slack_)) {}

  // The bounds for bins base .. base + 7 (base a multiple of kLanes), the
  // first four in low, the others in high.
  __attribute__((target("avx2"))) void Of(uint32 base, __m256d& low, __m256d& high) const {
    const Columns::Group& g = columns_.groups[base / kLanes];
    const __m256 dL = _mm256_sub_ps(_mm256_load_ps(g.lightness), lightness_);
    const __m256 dA = _mm256_sub_ps(_mm256_load_ps(g.a), a_);
    const __m256 dB = _mm256_sub_ps(_mm256_load_ps(g.b), b_);
    const __m256 dC = _mm256_sub_ps(_mm256_load_ps(g.chroma), chroma_);
    const __m256 dC2 = _mm256_mul_ps(dC, dC);
    const __m256 q = _mm256_add_ps(
        _mm256_add_ps(_mm256_mul_ps(lightnessFactor_, _mm256_mul_ps(dL, dL)), _mm256_mul_ps(chromaFactor_, dC2)),
        _mm256_sub_ps(_mm256_add_ps(_mm256_mul_ps(dA, dA), _mm256_mul_ps(dB, dB)), dC2));
    const __m256 terms = _mm256_add_ps(q, _mm256_add_ps(dC2, dC2));
    const __m256 highest =
        _mm256_add_ps(q, _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(kRelative), terms), absolute_));
    const __m256 x = _mm256_mul_ps(_mm256_rsqrt_ps(highest), _mm256_set1_ps(kMargin));
    const __m256 pair = _mm256_min_ps(
        _mm256_sub_ps(_mm256_mul_ps(_mm256_sub_ps(x, inverseMin_), repulsion_), slack_), _mm256_setzero_ps());
    low = _mm256_cvtps_pd(_mm256_castps256_ps128(pair));
    high = _mm256_cvtps_pd(_mm256_extractf128_ps(pair, 1));
  }

 private:
  const Columns& columns_;
  const __m256 lightness_, a_, b_, chroma_;
  const __m256 lightnessFactor_, chromaFactor_, absolute_;
  const __m256 inverseMin_, repulsion_, slack_;
};

}  // namespace tintoro
