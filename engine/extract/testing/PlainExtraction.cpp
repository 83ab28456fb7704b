/*
 * Turns a bitmap into a few theme colours, each with a sample point. PlainExtractor chains the
 * steps: Histogram counts pixels per bin, Weighting scales and normalises the counts, Selection
 * picks bins by cost, and Nearest finds a pixel for each pick. The steps share one bin numbering,
 * BinOf, with brightness running fastest. Extract stores the histogram and the bitmap pointer that
 * a later Reextract works from.
 */
#include "engine/extract/testing/PlainExtraction.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tintoro {
namespace plain {
namespace {

constexpr int kHues = 64, kSaturations = 64, kBrightnesses = 10, kBins = kHues * kSaturations * kBrightnesses;
// About a thousandth of the largest double: it swamps ordinary costs, yet several can be added
// without overflow.
constexpr double kPushAway = 1.7976931348623156e305;

int BinOf(int h, int s, int v) { return (h * kSaturations + s) * kBrightnesses + v; }

}  // namespace

std::vector<double> Histogram(const BitmapData& bitmap) {
  std::vector<double> raw(kBins, 0);
  // One colour value serves the whole scan, because a black pixel takes the hue and saturation
  // still held from earlier pixels.
  Color color(0);
  for (uint64 y = 0; y < bitmap.GetHeight(); ++y) {
    for (uint64 x = 0; x < bitmap.GetWidth(); ++x) {
      const uint32 p = bitmap.GetPixel(static_cast<int32>(x), static_cast<int32>(y));
      if ((p >> 24) == 0) continue;
      color.SetARGB(p);
      const ColorHSB& hsb = color.GetHSB();
      // The factor 255 / 256 keeps a component of 1 in the last bin: 63.75 gives hue bin 63, 9.96
      // gives brightness bin 9.
      const int h = static_cast<int>(hsb.hue() * 255 / 256 * 64);
      const int s = static_cast<int>(hsb.saturation() * 255 / 256 * 64);
      const int v = static_cast<int>(hsb.brightness() * 255 / 256 * 10);
      raw[BinOf(h, s, v)] += 1;
    }
  }
  return raw;
}

double Smooth(double t) { return t < 0 ? 0 : t > 1 ? 1 : 3 * t * t - 2 * t * t * t; }

// A negative w favours low x. At w = 0 the result is 1 for any x; up to |w| = 0.5 Smooth is
// blended in, and beyond that the exponent grows, reaching 4 at |w| = 1.
double Preference(double x, double w) {
  const double f = (w < 0 ? 255 - x : x) / 255;
  const double m = std::fabs(w) < 0.5 ? 2 * std::fabs(w) : 1;
  const double e = std::fabs(w) < 0.5 ? 0 : 2 * std::fabs(w) - 1;
  return std::pow(Smooth(f) * m + (1 - m), 3 * e + 1);
}

const std::vector<double>& WeightingChroma() {
  static const std::vector<double> chroma = [] {
    std::vector<double> values(kBins);
    for (int h = 0; h < kHues; ++h) {
      for (int s = 0; s < kSaturations; ++s) {
        for (int v = 0; v < kBrightnesses; ++v) {
          const double H = std::min(4 * h, 255), S = std::min(4 * s, 255);
          const double V = std::trunc((v + 0.5) * 256 / 10);
          Color c(0);
          c.SetHSB(H / 256, S / 256, V / 256);
          const double x = 2 * c.GetLab().a() - 1, y = 2 * c.GetLab().b() - 1;
          // Halving the sum of squares keeps the root at 1 or less, so chroma spans 0 to 255, the
          // scale Preference divides by.
          values[BinOf(h, s, v)] = 255 * std::sqrt((x * x + y * y) / 2);
        }
      }
    }
    return values;
  }();
  return chroma;
}

uint32 Weighting(const std::vector<double>& raw, double a, double b, std::vector<double>& weighted) {
  const std::vector<double>& chroma = WeightingChroma();
  weighted = raw;
  double M = 0;
  for (int h = 0; h < kHues; ++h) {
    for (int s = 0; s < kSaturations; ++s) {
      for (int v = 0; v < kBrightnesses; ++v) {
        double& n = weighted[BinOf(h, s, v)];
        if (n == 0) continue;
        const double S = std::min(4 * s, 255);
        const double V = std::trunc((v + 0.5) * 256 / 10);
        // Grey bins have S = 0 and a product of 0, so only the floor keeps them: 1000 pixels weigh
        // 1, while 5 weigh 0.005 and are dropped below.
        n = n * std::max(0.001, Preference(chroma[BinOf(h, s, v)], a) * Preference(V, b) * Smooth(S / 30) *
                                    Smooth(V / 30));
        M = std::max(M, n);
      }
    }
  }
  // Past this test log(M / 0.01) is positive, so the division below is sound.
  if (!(M > 0.01)) return 0;
  uint32 count = 0;
  for (double& w : weighted) {
    if (w == 0) continue;
    // The heaviest bin becomes 1. With M = 100, a weight of 1 becomes log(100) / log(10000) = 0.5.
    w = w > 0.01 ? std::log(w / 0.01) / std::log(M / 0.01) : 0;
    if (w != 0) ++count;
  }
  return count;
}

const BinColor& ColorOfBin(uint32 bin) {
  static const std::vector<BinColor> colors = [] {
    std::vector<BinColor> all;
    all.reserve(kBins);
    for (int h = 0; h < kHues; ++h) {
      for (int s = 0; s < kSaturations; ++s) {
        for (int v = 0; v < kBrightnesses; ++v) {
          BinColor c{Color(0), 0, 0, 0, {}, {}};
          // These are not the colours WeightingChroma uses: hue bin 1 is trunc(5.644) = 5 degrees
          // here, but 4 / 256 of the circle, 5.625 degrees, there.
          c.color.SetHSBScaled(std::trunc(4 * h * 1.411), std::min(std::trunc((4 * s + 0.5) * 0.392), 100.0),
                               std::trunc((v + 0.5) * 25.6 * 0.392));
          // The readings come from a copy, so the colour given out as a result stays as
          // SetHSBScaled left it.
          Color copy = c.color;
          const ColorLab& lab = copy.GetLab();
          c.L = 100 * lab.lightness();
          c.A = 255 * lab.a();
          c.B = 255 * lab.b();
          const ColorHSB& hsb = copy.GetHSB();
          c.keys = {hsb.hue() * 360, hsb.saturation() * 100, hsb.brightness() * 100};
          const ColorRGB& rgb = copy.GetRGB();
          c.target = {static_cast<int32>(255 * rgb.red()), static_cast<int32>(255 * rgb.green()),
                      static_cast<int32>(255 * rgb.blue())};
          all.push_back(c);
        }
      }
    }
    return all;
  }();
  return colors[bin];
}

Pair PairOf(uint32 i, uint32 k, const ExtractionParams& p) {
  const BinColor& c1 = ColorOfBin(i);
  const BinColor& c2 = ColorOfBin(k);
  const double dL = 2.55 * c1.L - 2.55 * c2.L, dA = c1.A - c2.A, dB = c1.B - c2.B;
  const double C1 = std::sqrt(c1.A * c1.A + c1.B * c1.B), C2 = std::sqrt(c2.A * c2.A + c2.B * c2.B);
  const double dC2 = (C1 - C2) * (C1 - C2);
  // The last term is the hue part of the distance, at full weight. For (A, B) of (3, 0) and (0,
  // 4), dC2 is 1 and 25 - 1 leaves 24.
  const double d =
      std::sqrt(p.distanceLightnessFactor * (dL * dL) + p.distanceChromaFactor * dC2 + (dA * dA + dB * dB - dC2));
  // With minDistance 4 and repulsionWeight 2.5, d = 2 costs half of kPushAway, d = 4 costs 0 and d
  // = 10 gives -0.375, a bonus for being far away.
  const double cost =
      d < p.minDistance ? (1 - d / p.minDistance) * kPushAway : (1 / d - 1 / p.minDistance) * p.repulsionWeight;
  return {d, cost};
}

std::vector<ChosenColor> Selection(const std::vector<double>& weighted, const ExtractionParams& params, uint32 count) {
  std::vector<uint32> candidates;
  for (uint32 bin = 0; bin < kBins; ++bin) {
    if (weighted[bin] != 0) candidates.push_back(bin);
  }
  auto pair = [&](uint32 i, uint32 k) {
    if (weighted[i] < 1e-10 || weighted[k] < 1e-10) return kPushAway;
    return PairOf(i, k, params).cost;
  };
  std::vector<ChosenColor> chosen;
  for (uint32 round = 0; round < count && !candidates.empty(); ++round) {
    std::size_t best = 0;
    double bestCost = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      double cost = 1 - weighted[candidates[i]];
      // Pair costs are added in the order of choice; another order could round differently and
      // flip a near tie.
      for (const ChosenColor& k : chosen) cost += pair(candidates[i], k.bin);
      // The strict comparison leaves ties with the lowest bin. A NaN cost wins only for the first
      // candidate, which nothing then beats.
      if (i == 0 || cost < bestCost) {
        best = i;
        bestCost = cost;
      }
    }
    // The winner stays a candidate, so one candidate and five rounds give five equal entries. With
    // a positive minDistance its zero distance to itself costs the full kPushAway.
    chosen.push_back({candidates[best], weighted[candidates[best]]});
  }
  std::stable_sort(chosen.begin(), chosen.end(), [](const ChosenColor& x, const ChosenColor& y) {
    return ColorOfBin(x.bin).keys > ColorOfBin(y.bin).keys;
  });
  return chosen;
}

SamplePoint Nearest(const BitmapData& bitmap, const std::array<int32, 3>& t) {
  int64 best = std::numeric_limits<int64>::max();
  SamplePoint point{0, 0};
  for (uint32 y = 0; y < bitmap.GetHeight(); ++y) {
    for (uint32 x = 0; x < bitmap.GetWidth(); ++x) {
      const uint32 p = bitmap.GetPixel(static_cast<int32>(x), static_cast<int32>(y));
      if ((p >> 24) == 0) continue;
      const int64 dr = static_cast<int64>((p >> 16) & 0xFF) - t[0];
      const int64 dg = static_cast<int64>((p >> 8) & 0xFF) - t[1];
      const int64 db = static_cast<int64>(p & 0xFF) - t[2];
      const int64 d = dr * dr + dg * dg + db * db;
      if (d < best) {
        best = d;
        point = {x, y};
        // An offset of 2 in each channel gives 12. The scan stops there, even if an exact match
        // comes later.
        if (d <= 12) return point;
      }
    }
  }
  return point;
}

PlainExtractor::PlainExtractor() : raw_(kBins, 0) {}

void PlainExtractor::Extract(BitmapData* bitmap, const ExtractionParams& params, uint32 count) {
  bitmap_ = bitmap;
  raw_ = Histogram(*bitmap);
  Finish(params, count);
}

// Needs the bitmap of the last Extract still alive, since Nearest reads it again. Before any
// Extract the histogram is all zero, so nothing is chosen and the null bitmap is not touched.
void PlainExtractor::Reextract(const ExtractionParams& params, uint32 count) { Finish(params, count); }

void PlainExtractor::Finish(const ExtractionParams& params, uint32 count) {
  results_.clear();
  points_.clear();
  std::vector<double> weighted;
  // Too few bins under the mood: weigh again from raw_ with neutral preferences and lower count to
  // what that yields. If it yields 0, count is 0 and Selection ignores the unnormalised weights.
  if (Weighting(raw_, params.chromaWeight, params.brightnessWeight, weighted) < count) {
    count = std::min(count, Weighting(raw_, 0, 0, weighted));
  }
  for (const ChosenColor& c : Selection(weighted, params, count)) {
    const BinColor& color = ColorOfBin(c.bin);
    results_.push_back(color.color);
    points_.push_back(Nearest(*bitmap_, color.target));
  }
}

}  // namespace plain
}  // namespace tintoro
