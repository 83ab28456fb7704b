// The driver's workload (Extract for Colorful, then Reextract for Dark,
// Deep, Muted and Bright, five colours each) on 2048 x 2048 snapshots of six
// kinds, single-threaded. Phase benchmarks run each step on the same inputs;
// the Whole benchmark reports its time as a multiple of a pass that reads
// every pixel and sums its red, green and blue (x_plain). The baseline,
// PlainReading, runs the same workload through the plain reading of the
// extraction that the tests compare the steps with.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

#include "engine/extract/CodePath.h"
#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/NearestPixelSearch.h"
#include "engine/extract/ThemeBins.h"
#include "engine/extract/ThemeExtractor.h"
#include "engine/extract/ZebBitmapData.h"
#include "engine/extract/testing/PlainExtraction.h"
#include "engine/extract/testing/TestSnapshot.h"
#include "tools/extract/SampleImage.h"

namespace {

using tintoro::ExtractionParams;

constexpr uint32 kSide = 2048;
// The path Extract takes on this processor.
const tintoro::CodePath kPath = tintoro::FastestCodePath();
constexpr uint32 kMoods[] = {tintoro::kExtractionMoodColorful, tintoro::kExtractionMoodDark,
                             tintoro::kExtractionMoodDeep, tintoro::kExtractionMoodMuted,
                             tintoro::kExtractionMoodBright};

// scene: the project's sample picture drawn at the snapshot's size, where
// photographs spend their time (long flat runs, few colours, soft edges).
enum Kind { kNoise, kGradient, kPalette, kTranslucent, kTransparent, kSoft, kScene };
const char* const kKindNames[] = {"noise", "gradient", "palette", "translucent", "transparent", "soft", "scene"};
constexpr int kKinds = static_cast<int>(std::size(kKindNames));

using tintoro::TestSnapshot;

TestSnapshot Make(Kind kind) {
  TestSnapshot s(kSide, kSide);
  if (kind == kScene) {
    s.pixels = MakeSampleImage(kSide, kSide).pixels;
    return s;
  }
  const auto set = [&s](uint32 x, uint32 y, uint32 a, uint32 r, uint32 g, uint32 b) {
    s.Set(x, y, (a & 0xFF) << 24 | (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF));
  };
  std::mt19937 rng(1234 + kind);
  std::uniform_int_distribution<uint32> byte(0, 255);
  // Colours between bin centres, each at a squared distance of 100 or more
  // from every bin's colour, in flat 64 x 64 patches: every pixel search runs
  // to the end.
  const std::array<uint32, 8> palette = {0xC8321Eu, 0x218054u, 0x1E50B4u, 0xE6C84Bu,
                                         0x6E2D82u, 0x9B9B91u, 0x30310Du, 0xE4809Du};
  for (uint32 y = 0; y < kSide; ++y) {
    for (uint32 x = 0; x < kSide; ++x) {
      switch (kind) {
        case kNoise:
          set(x, y, 255, byte(rng), byte(rng), byte(rng));
          break;
        case kGradient:
          set(x, y, 255, x / 8, y / 8, (x + y) / 16);
          break;
        case kPalette: {
          const uint32 c = palette[(x / 64 * 5 + y / 64 * 3) % palette.size()];
          set(x, y, 255, c >> 16, c >> 8, c);
          break;
        }
        case kTranslucent:
          set(x, y, 1 + byte(rng) % 254, x / 8, byte(rng), y / 8);
          break;
        case kTransparent:
          set(x, y, 0, byte(rng), byte(rng), byte(rng));
          break;
        case kSoft:
          // A layer at varying opacity: alpha ramps from 30 to 230.
          set(x, y, 30 + (x + y) * 200 / (2 * (kSide - 1)), x / 8, 255 - y / 8, (x + 2 * y) / 24);
          break;
        case kScene:  // drawn whole above
          break;
      }
    }
  }
  if (kind == kTranslucent) {
    s.mask.resize(size_t{kSide} * kSide);
    for (uint8& m : s.mask) m = byte(rng) < 32 ? 0 : 255;
  }
  if (kind == kSoft) {
    // Shaped: only an ellipse of semi-axes 1000 and 800 about the centre.
    s.mask.resize(size_t{kSide} * kSide);
    for (uint32 y = 0; y < kSide; ++y) {
      for (uint32 x = 0; x < kSide; ++x) {
        const double dx = (x - 1023.5) / 1000, dy = (y - 1023.5) / 800;
        s.mask[size_t{y} * kSide + x] = dx * dx + dy * dy <= 1 ? 255 : 0;
      }
    }
  }
  return s;
}

const TestSnapshot& Get(Kind kind) {
  static std::vector<TestSnapshot> made(kKinds, TestSnapshot(0, 0));
  static std::vector<bool> ready(kKinds, false);
  if (!ready[kind]) {
    made[kind] = Make(kind);
    ready[kind] = true;
  }
  return made[kind];
}

ZebBitmapData BitmapOf(const TestSnapshot& s) { return s.Bitmap(); }

ExtractionParams ParamsFor(uint32 mood) {
  ExtractionParams p;
  p.mood = mood;
  tintoro::ApplyMoodWeights(p);
  return p;
}

uint64_t PlainPass(const TestSnapshot& s) {
  uint64_t sum = 0;
  const uint8* p = s.pixels.data();
  for (size_t i = 0; i < size_t{kSide} * kSide; ++i) sum += p[i * 4 + 1] + p[i * 4 + 2] + p[i * 4 + 3];
  return sum;
}

void RunDriver(tintoro::ThemeExtractor& extractor, ZebBitmapData& bitmap) {
  extractor.Extract(&bitmap, ParamsFor(kMoods[0]), 5);
  for (int m = 1; m < 5; ++m) extractor.Reextract(ParamsFor(kMoods[m]), 5);
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_PlainPass(benchmark::State& state) {
  const TestSnapshot& s = Get(static_cast<Kind>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(PlainPass(s));
  state.SetLabel(kKindNames[state.range(0)]);
}

// The same workload through the plain reading of the extraction; once per
// kind (seconds each).
void BM_PlainReading(benchmark::State& state) {
  ZebBitmapData bitmap = BitmapOf(Get(static_cast<Kind>(state.range(0))));
  for (auto _ : state) {
    tintoro::plain::PlainExtractor extractor;
    extractor.Extract(&bitmap, ParamsFor(kMoods[0]), 5);
    for (int m = 1; m < 5; ++m) extractor.Reextract(ParamsFor(kMoods[m]), 5);
    benchmark::DoNotOptimize(extractor.GetSamplePoints().data());
  }
  state.SetLabel(kKindNames[state.range(0)]);
}

// Extract + 4 x Reextract; x_plain is its time over the plain pass's,
// both measured in this run.
void BM_Whole(benchmark::State& state) {
  const Kind kind = static_cast<Kind>(state.range(0));
  const TestSnapshot& s = Get(kind);
  ZebBitmapData bitmap = BitmapOf(s);
  tintoro::ThemeBins::Get();  // built once per process, outside the timing
  double whole = 0, plain = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    tintoro::ThemeExtractor extractor;
    RunDriver(extractor, bitmap);
    benchmark::DoNotOptimize(extractor.GetSamplePoints().data());
    auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(PlainPass(s));
    auto t2 = std::chrono::steady_clock::now();
    whole += Seconds(t1 - t0);
    plain += Seconds(t2 - t1);
    state.SetIterationTime(Seconds(t1 - t0));
  }
  state.counters["x_plain"] = whole / plain;
  state.counters["plain_ms"] = plain * 1000 / state.iterations();
  state.SetLabel(kKindNames[kind]);
}

// As Extract runs it: with the block boxes it makes for its own search.
void BM_Histogram(benchmark::State& state) {
  ZebBitmapData bitmap = BitmapOf(Get(static_cast<Kind>(state.range(0))));
  tintoro::ThemeBins::Get();
  std::vector<double> raw(tintoro::kThemeBinCount);
  for (auto _ : state) {
    tintoro::SnapshotBoxes boxes;
    tintoro::BuildThemeHistogram(bitmap, kPath, raw.data(), &boxes);
    benchmark::DoNotOptimize(boxes.runs.data());
  }
  state.SetLabel(kKindNames[state.range(0)]);
}

// What the steps after the histogram get, per mood.
struct MoodInputs {
  std::vector<double> raw = std::vector<double>(tintoro::kThemeBinCount);
  tintoro::SnapshotBoxes boxes;
  std::vector<std::vector<double>> weighted;
  std::vector<uint32> counts;
  std::vector<std::vector<std::array<int32, 3>>> targets;
};

MoodInputs Prepare(ZebBitmapData& bitmap) {
  MoodInputs in;
  tintoro::BuildThemeHistogram(bitmap, kPath, in.raw.data(), &in.boxes);
  for (uint32 mood : kMoods) {
    const ExtractionParams p = ParamsFor(mood);
    std::vector<double> w(tintoro::kThemeBinCount);
    uint32 count = 5;
    if (tintoro::WeightThemeHistogram(in.raw.data(), p.chromaWeight, p.brightnessWeight, kPath, w.data()) < count) {
      count = std::min(count, tintoro::WeightThemeHistogram(in.raw.data(), 0, 0, kPath, w.data()));
    }
    std::vector<tintoro::ChosenColor> chosen;
    tintoro::SelectThemeColors(w.data(), p, count, kPath, chosen);
    std::vector<std::array<int32, 3>> t;
    for (const auto& c : chosen) t.push_back(tintoro::ThemeBins::Get().Candidate(c.bin).target);
    in.weighted.push_back(w);
    in.counts.push_back(count);
    in.targets.push_back(t);
  }
  return in;
}

void BM_Weighting(benchmark::State& state) {
  ZebBitmapData bitmap = BitmapOf(Get(static_cast<Kind>(state.range(0))));
  const MoodInputs in = Prepare(bitmap);
  std::vector<double> w(tintoro::kThemeBinCount);
  for (auto _ : state) {
    for (uint32 mood : kMoods) {
      const ExtractionParams p = ParamsFor(mood);
      benchmark::DoNotOptimize(
          tintoro::WeightThemeHistogram(in.raw.data(), p.chromaWeight, p.brightnessWeight, kPath, w.data()));
    }
  }
  state.SetLabel(kKindNames[state.range(0)]);
}

void BM_Selection(benchmark::State& state) {
  ZebBitmapData bitmap = BitmapOf(Get(static_cast<Kind>(state.range(0))));
  const MoodInputs in = Prepare(bitmap);
  std::vector<tintoro::ChosenColor> chosen;
  for (auto _ : state) {
    for (int m = 0; m < 5; ++m) {
      tintoro::SelectThemeColors(in.weighted[m].data(), ParamsFor(kMoods[m]), in.counts[m], kPath, chosen);
    }
  }
  state.SetLabel(kKindNames[state.range(0)]);
}

void BM_NearestPixel(benchmark::State& state) {
  ZebBitmapData bitmap = BitmapOf(Get(static_cast<Kind>(state.range(0))));
  const MoodInputs in = Prepare(bitmap);
  std::vector<tintoro::SamplePoint> points;
  tintoro::NearestPixelSearch search(kPath);
  for (auto _ : state) {
    // Extract's search takes the boxes its histogram pass made; the
    // Reextracts read their own.
    for (int m = 0; m < 5; ++m) search.Find(bitmap, in.targets[m], points, m == 0 ? &in.boxes : nullptr);
  }
  state.SetLabel(kKindNames[state.range(0)]);
}

// The per-bin tables, built once per process on first use.
void BM_BinTablesOnce(benchmark::State& state) {
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    tintoro::ThemeBins::Get();
    state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - t0));
  }
}

#define KINDS DenseRange(0, kKinds - 1)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_BinTablesOnce)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPass)->KINDS;
BENCHMARK(BM_PlainReading)->DenseRange(0, kKinds - 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Whole)->KINDS->UseManualTime();
BENCHMARK(BM_Histogram)->KINDS;
BENCHMARK(BM_Weighting)->KINDS;
BENCHMARK(BM_Selection)->KINDS;
BENCHMARK(BM_NearestPixel)->KINDS;

}  // namespace

BENCHMARK_MAIN();
