#include "engine/extract/PairCostBound.h"

#include <algorithm>
#include <cmath>
#include <limits>

// For d >= minDistance a pair costs (1 / d - 1 / minDistance) *
// repulsionWeight, and 1 / d is at least x = 1 / sqrt(qHigh) less a margin,
// qHigh being the squared distance from the rounded inputs plus every error
// it can carry. So min(0, (x - 1 / minDistance) * repulsionWeight), taken
// with the same 1 / minDistance and weight, is never above the pair cost:
// rounding is monotonic. For the same reason sums of such bounds, taken in
// the order the costs are summed, are never above the sums of the costs.
namespace tintoro {
namespace {

float RoundedUp(double v) {
  const float f = static_cast<float>(v);
  return static_cast<double>(f) < v ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
}

}  // namespace

const PairCostBound::Columns& PairCostBound::Columns::Get() {
  static const Columns* columns = [] {
    Columns* c = new Columns;
    const ThemeBins& bins = ThemeBins::Get();
    const double* exact[4] = {bins.ScaledLightness(), bins.LabA(), bins.LabB(), bins.Chroma()};
    for (int input = 0; input < 4; ++input) {
      double low = std::numeric_limits<double>::infinity(), high = -low;
      c->error[input] = 0;
      for (uint32 bin = 0; bin < kThemeBinCount; ++bin) {
        Group& g = c->groups[bin / kLanes];
        float* rounded[4] = {g.lightness, g.a, g.b, g.chroma};
        const float value = static_cast<float>(exact[input][bin]);
        rounded[input][bin % kLanes] = value;
        c->error[input] = std::max(c->error[input], std::fabs(static_cast<double>(value) - exact[input][bin]));
        low = std::min(low, static_cast<double>(value));
        high = std::max(high, static_cast<double>(value));
      }
      c->range[input] = (high - low) * (1 + 0x1p-20);
    }
    return c;
  }();
  return *columns;
}

PairCostBound::PairCostBound(const ExtractionParams& p) : columns_(Columns::Get()) {
  const double lf = p.distanceLightnessFactor, cf = p.distanceChromaFactor;
  useful_ = lf >= 0 && lf <= 1e6 && cf >= 0 && cf <= 1e6 && p.minDistance > 0 && std::isfinite(p.minDistance) &&
            p.repulsionWeight >= 0 && p.repulsionWeight <= 1e30 && 1 / p.minDistance <= 1e30 &&
            p.repulsionWeight / p.minDistance <= 1e30;
  if (!useful_) return;
  lightnessFactor_ = static_cast<float>(lf);
  chromaFactor_ = static_cast<float>(cf);
  inverseMin_ = 1 / p.minDistance;
  repulsion_ = p.repulsionWeight;
  // With m' >= m and r' >= r, (x - m') r' <= (x - m) r wherever x <= m (and
  // above m the bound is 0); the two single-precision steps are off by less
  // than 2^-22 m' r', which the slack covers with its own rounding.
  inverseMinUp_ = RoundedUp(inverseMin_);
  repulsionUp_ = RoundedUp(repulsion_);
  slack_ = RoundedUp(0x1p-20 * inverseMinUp_ * static_cast<double>(repulsionUp_));
  // A difference of rounded inputs is off by at most D = 2e + 2^-23 r, so
  // its square by D (2r + D); lightness counts lf times, chroma cf + 1.
  const double factors[4] = {lf, 1, 1, cf + 1};
  double sum = 0;
  for (int input = 0; input < 4; ++input) {
    const double d = 2 * columns_.error[input] + 0x1p-23 * columns_.range[input];
    sum += factors[input] * d * (2 * columns_.range[input] + d);
  }
  absolute_ = static_cast<float>(2 * sum + 1e-30);
}

double PairCostBound::Of(uint32 i, uint32 k) const {
  if (!useful_) return -std::numeric_limits<double>::infinity();
  const Columns::Group& gi = columns_.Of(i);
  const Columns::Group& gk = columns_.Of(k);
  const uint32 li = i % kLanes, lk = k % kLanes;
  const float dL = gi.lightness[li] - gk.lightness[lk];
  const float dA = gi.a[li] - gk.a[lk];
  const float dB = gi.b[li] - gk.b[lk];
  const float dC = gi.chroma[li] - gk.chroma[lk];
  const float dC2 = dC * dC;
  const float q = lightnessFactor_ * (dL * dL) + chromaFactor_ * dC2 + (dA * dA + dB * dB - dC2);
  const float highest = q + (kRelative * (q + 2 * dC2) + absolute_);
  const float x = 1.0f / std::sqrt(highest) * kMargin;
  return std::min(0.0, (static_cast<double>(x) - inverseMin_) * repulsion_);
}

}  // namespace tintoro
