// Snapshots of a 2048 x 2048 placed image at 72 dpi (one point a pixel), in
// colour and as a mask, against a plain copy of the image's pixels in the
// same run: each snapshot iteration also times one copy, untimed by the
// benchmark itself, and reports its snapshots' time over the copies' (x_copy).
// The stand-in host runs without a module: the snapshot path is the host's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "host/app/core/StandInHost.h"
#include "host/app/page/PageModel.h"
#include "host/app/view/PageRenderer.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/SnapshotUtilsEx.h"

namespace {

constexpr uint32 kSide = 2048;

struct Page {
  StandInHost host;
  PageRenderer renderer;
  InterfacePtr<IDocument> document;
  IDataBase* db = nullptr;
  UID frame;
  std::vector<uint32> pixels;

  Page() {
    if (!host.Start({})) return;
    document = host.OpenDocument("Bench");
    db = GetDataBase(document.get());
    const UID spread = PageModel::AddSpread(db, NxMatrix(1, 0, 0, 1, 0, 0), {{0, 0, 2200, 2200}});
    frame = PageModel::AddGraphicFrame(db, spread, {0, 0, kSide, kSide}, NxMatrix(1, 0, 0, 1, 36, 36), {});
    PixelImage image{kSide, kSide, std::vector<uint32>(std::size_t{kSide} * kSide)};
    std::mt19937 rng(7);
    for (uint32& p : image.pixels) p = rng() | 0xFF000000u;
    pixels = image.pixels;
    PageModel::PlaceImage(db, frame, std::move(image));
  }
  ~Page() {
    document.reset();
    host.ShutDown();
  }
};

Page& ThePage() {
  static Page page;
  return page;
}

// One plain copy of the image's pixels into a new buffer, in seconds.
double CopySeconds(const std::vector<uint32>& pixels) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<uint32> copy(pixels);
  benchmark::DoNotOptimize(copy.data());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PlainCopy(benchmark::State& state) {
  const std::vector<uint32>& pixels = ThePage().pixels;
  for (auto _ : state) {
    std::vector<uint32> copy(pixels);
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(state.iterations() * int64_t{kSide} * kSide * 4);
}

void Snapshot(benchmark::State& state, SnapshotUtilsEx::SSColorSpaceFamily family) {
  Page& page = ThePage();
  if (!page.db) {
    state.SkipWithError("the stand-in host did not start");
    return;
  }
  const SnapshotUtilsEx::DrawOptions options{
      {kDrawImagesOption, 1.0}, {kDrawFillsOption, 1.0}, {kDrawStrokesOption, 1.0}};
  // A plain copy beside every snapshot, so that both see the same machine.
  double copies = 0, snapshots = 0;
  for (auto _ : state) {
    state.PauseTiming();
    copies += CopySeconds(page.pixels);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    SnapshotUtilsEx snapshot(UIDRef(page.db, page.frame), 1, 1, 72, 72, 0, family, 1, 1);
    if (snapshot.Draw(4096, kFalse, kFalse, 0.0, 0, SnapshotUtils::kTransparencyMedium, nullptr, options, 1) !=
        kSuccess) {
      state.SkipWithError("Draw failed");
      return;
    }
    auto image = snapshot.CreateZebImageAccessor();
    benchmark::DoNotOptimize(image->GetPixels());
    snapshots += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["x_copy"] = snapshots / copies;
}

void BM_SnapshotColour(benchmark::State& state) { Snapshot(state, SnapshotUtilsEx::kSSRGB); }
void BM_SnapshotMask(benchmark::State& state) { Snapshot(state, SnapshotUtilsEx::kSSGray); }

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotColour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotMask)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
