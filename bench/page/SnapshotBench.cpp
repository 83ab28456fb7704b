// Snapshots of a 2048 x 2048 placed image at 72 dpi (one point a pixel), in
// colour and as a mask, against a plain copy of the image's pixels in the
// same run: each snapshot iteration also times one copy, untimed by the
// benchmark itself, and reports its snapshots' time over the copies' (x_copy).
// The item alone (nearest sampling), and as the colour theme tool takes it:
// the image's area of the spread, over the page's paper, and the item's
// mask, both sampled bilinearly (whole pixels all the same); then the same
// image's area taken half a point off its pixel grid, and at 1.5 points a pixel
// drawn at 36 dpi (three canvas pixels to four of the image's), where every
// pixel is interpolated.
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
  UID spread, frame, offFrame, scaledFrame;
  std::vector<uint32> pixels;

  Page() {
    if (!host.Start({})) return;
    document = host.OpenDocument("Bench");
    db = GetDataBase(document.get());
    // A page for each frame, so that there is paper under every one.
    spread = PageModel::AddSpread(db, NxMatrix(1, 0, 0, 1, 0, 0),
                                  {{0, 0, 2200, 2200}, {2964, 0, 5164, 2200}, {5964, 0, 9200, 3200}});
    frame = PageModel::AddGraphicFrame(db, spread, {0, 0, kSide, kSide}, NxMatrix(1, 0, 0, 1, 36, 36), {});
    PixelImage image{kSide, kSide, std::vector<uint32>(std::size_t{kSide} * kSide)};
    std::mt19937 rng(7);
    for (uint32& p : image.pixels) p = rng() | 0xFF000000u;
    pixels = image.pixels;
    PageModel::PlaceImage(db, frame, PixelImage(image));
    offFrame = PageModel::AddGraphicFrame(db, spread, {0, 0, kSide, kSide}, NxMatrix(1, 0, 0, 1, 3000, 36), {});
    PageModel::PlaceImage(db, offFrame, PixelImage(image));
    scaledFrame = PageModel::AddGraphicFrame(db, spread, {0, 0, kSide * 1.5, kSide * 1.5},
                                             NxMatrix(1, 0, 0, 1, 6000, 36), {});
    PageModel::PlaceImage(db, scaledFrame, std::move(image));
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

enum Geometry {
  kItem,          // the frame alone, nearest sampling
  kToolArea,      // the frame's area of the spread, bilinear, as the tool asks
  kToolItem,      // the frame alone, bilinear, as the tool asks for its mask
  kOffGrid,       // the frame's area moved half a point, bilinear
  kScaled,        // the area of the frame at 1.5 points a pixel, 36 dpi, bilinear
};

void Snapshot(benchmark::State& state, SnapshotUtilsEx::SSColorSpaceFamily family, Geometry geometry) {
  Page& page = ThePage();
  if (!page.db) {
    state.SkipWithError("the stand-in host did not start");
    return;
  }
  const SnapshotUtilsEx::DrawOptions options{
      {kDrawImagesOption, 1.0}, {kDrawFillsOption, 1.0}, {kDrawStrokesOption, 1.0}};
  const UID item = geometry == kOffGrid ? page.offFrame : geometry == kScaled ? page.scaledFrame : page.frame;
  NxRect area = PageModel::PasteboardBounds(page.db, item);
  if (geometry == kOffGrid) area = {area.left + 0.5, area.top + 0.5, area.right + 0.5, area.bottom + 0.5};
  const bool bilinear = geometry != kItem;
  // A plain copy beside every snapshot, so that both see the same machine.
  double copies = 0, snapshots = 0;
  for (auto _ : state) {
    state.PauseTiming();
    copies += CopySeconds(page.pixels);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const NxReal resolution = geometry == kScaled ? 36 : 72;
    SnapshotUtilsEx snapshot = geometry == kItem || geometry == kToolItem
                                   ? SnapshotUtilsEx(UIDRef(page.db, item), 1, 1, resolution, 72, 0, family, 1, 1)
                                   : SnapshotUtilsEx(area, NxMatrix(), UIDRef(page.db, page.spread), 1, 1,
                                                     resolution, 72, 0, family, 1, 1);
    if (snapshot.Draw(4096, bilinear, bilinear, 0.0, 0, SnapshotUtils::kTransparencyMedium, nullptr, options, 1) !=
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

void BM_SnapshotColour(benchmark::State& state) { Snapshot(state, SnapshotUtilsEx::kSSRGB, kItem); }
void BM_SnapshotMask(benchmark::State& state) { Snapshot(state, SnapshotUtilsEx::kSSGray, kItem); }
void BM_ToolSnapshotColour(benchmark::State& state) { Snapshot(state, SnapshotUtilsEx::kSSRGB, kToolArea); }
void BM_ToolSnapshotMask(benchmark::State& state) { Snapshot(state, SnapshotUtilsEx::kSSGray, kToolItem); }
void BM_OffGridColour(benchmark::State& state) { Snapshot(state, SnapshotUtilsEx::kSSRGB, kOffGrid); }
void BM_ScaledColour(benchmark::State& state) { Snapshot(state, SnapshotUtilsEx::kSSRGB, kScaled); }

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotColour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolSnapshotColour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolSnapshotMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OffGridColour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaledColour)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
