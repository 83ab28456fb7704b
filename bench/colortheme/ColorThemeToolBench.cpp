// The colour theme tool in the stand-in host, single-threaded:
//
// ClickToThemes: a click on a 2048 x 2048 placed picture (2048 x 2048 points,
// so 72 dpi: the hit test, the picture's snapshot and its mask, the five
// moods, the state and its announcements), against the driver's extraction
// alone (Extract and four Reextract) on the pixels of the same snapshot, in
// the same run: x_extract is the click's time over the extraction's. Two
// pictures: noise, and the project's sample scene drawn at 2048 x 2048.
//
// GetCursor: the tool's cursor in apply mode at random points over 10,000
// items, against QueryHitTarget alone at the same points: x_hit is the
// cursor's time over the hit test's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/IColorThemeAppData.h"
#include "engine/extract/ThemeBins.h"
#include "engine/extract/ThemeExtractor.h"
#include "engine/extract/ZebBitmapData.h"
#include "host/app/core/StandInHost.h"
#include "host/app/page/LayoutView.h"
#include "host/app/page/PageModel.h"
#include "host/app/tools/ToolBoxUtils.h"
#include "host/app/tools/UserInput.h"
#include "host/app/view/PageRenderer.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/SnapshotUtilsEx.h"
#include "host/sdk/tool/ICursorProvider.h"
#include "host/sdk/tool/ITool.h"
#include "plugin/HitTest.h"
#include "tools/extract/SampleImage.h"

namespace {

constexpr uint32 kSide = 2048;
constexpr NxReal kGap = 500;
constexpr int kItems = 10000;
constexpr NxReal kItemSpread = 4000;
constexpr int kPoints = 4096;

enum Picture { kNoise, kScene };
const char* const kPictureNames[] = {"noise", "scene"};

PixelImage MakePicture(Picture picture) {
  PixelImage image;
  image.width = image.height = kSide;
  image.pixels.resize(std::size_t{kSide} * kSide);
  if (picture == kNoise) {
    std::mt19937 random(99);
    for (uint32& p : image.pixels) p = 0xFF000000u | (random() & 0xFFFFFFu);
  } else {
    const ArgbImage scene = MakeSampleImage(kSide, kSide);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
      const uint8* b = &scene.pixels[i * 4];
      image.pixels[i] = uint32{b[0]} << 24 | uint32{b[1]} << 16 | uint32{b[2]} << 8 | b[3];
    }
  }
  return image;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// One host for the process: the pictures on a spread each, and a spread of
// 10,000 items, shown in one view with the colour theme tool active.
struct Session {
  StandInHost host;
  PageRenderer renderer;
  InterfacePtr<IDocument> document;
  InterfacePtr<IControlView> view;
  UID spreads[2] = {kInvalidUID, kInvalidUID};
  UID pictures[2] = {kInvalidUID, kInvalidUID};
  UID itemSpread = kInvalidUID;
  std::vector<NxPoint> points;

  Session() {
    if (!host.Start({TINTORO_MODULE_PATH})) {
      for (const std::string& e : host.Errors()) std::fprintf(stderr, "%s\n", e.c_str());
      return;
    }
    document = host.OpenDocument("Bench");
    IDataBase* db = GetDataBase(document.get());
    for (int p = 0; p < 2; ++p) {
      const NxReal top = p * (kSide + kGap);
      spreads[p] = PageModel::AddSpread(db, {1, 0, 0, 1, 0, top}, {{0, 0, kSide, kSide}});
      const UID frame = PageModel::AddGraphicFrame(db, spreads[p], {0, 0, kSide, kSide}, {}, {});
      pictures[p] = PageModel::PlaceImage(db, frame, MakePicture(static_cast<Picture>(p)));
    }
    itemSpread = PageModel::AddSpread(db, {1, 0, 0, 1, 0, 2 * (kSide + kGap)}, {{0, 0, kItemSpread, kItemSpread}});
    std::mt19937 random(12345);
    std::uniform_real_distribution<NxReal> at(0.0, kItemSpread - 80.0), size(10.0, 80.0);
    GraphicAttributes stroked;
    stroked.hasStroke = true;
    stroked.strokeWeight = 2.0;
    for (int i = 0; i < kItems; ++i) {
      const NxMatrix place{1, 0, 0, 1, at(random), at(random)};
      const NxRect inner{0, 0, size(random), size(random)};
      if (i % 10 < 6)
        PageModel::AddGraphicFrame(db, itemSpread, inner, place, stroked);
      else
        PageModel::AddTextFrame(db, itemSpread, inner, place, {}, {u"Lorem ipsum", u"dolor sit"});
    }
    view = LayoutView::Open(document.get());
    // The window is large enough for every point.
    LayoutView::SetFrame(view.get(), {0, 0, 1e6, 1e6});
    ToolBoxUtils* toolbox = GetToolBox();
    InterfacePtr<INxUnknown> boss(toolbox->QueryTool(kColorThemeToolClass));
    InterfacePtr<ITool> tool(boss, kToolInterfaceID);
    toolbox->SetActiveTool(tool.get(), kActiveToolTypeClass);
    std::uniform_real_distribution<NxReal> anywhere(0.0, kItemSpread);
    for (int i = 0; i < kPoints; ++i) points.push_back({anywhere(random), 2 * (kSide + kGap) + anywhere(random)});
  }
  ~Session() {
    view.reset();
    document.reset();
    host.ShutDown();
  }

  tagPOINT Window(const NxPoint& p) const {
    const NxPoint w = view->PasteboardToWindow(p);
    return {static_cast<LONG>(w.x), static_cast<LONG>(w.y)};
  }
  // The snapshot a click on the picture hands to the driver.
  std::unique_ptr<ZebImageAccessor> Snapshot(Picture p) const {
    // The spread's own coordinates, placed as the spread is.
    const NxMatrix toPasteboard{1, 0, 0, 1, 0, p * (kSide + kGap)};
    SnapshotUtilsEx snapshot({0, 0, kSide, kSide}, toPasteboard, UIDRef(GetDataBase(document.get()), spreads[p]), 1, 1,
                             72, 72, 0, SnapshotUtilsEx::kSSRGB, 1, 1);
    return Drawn(snapshot);
  }
  // Its mask: the picture alone.
  std::unique_ptr<ZebImageAccessor> Mask(Picture p) const {
    SnapshotUtilsEx snapshot(UIDRef(GetDataBase(document.get()), pictures[p]), 1, 1, 72, 72, 0,
                             SnapshotUtilsEx::kSSGray, 1, 1);
    return Drawn(snapshot);
  }
  static std::unique_ptr<ZebImageAccessor> Drawn(SnapshotUtilsEx& snapshot) {
    SnapshotUtilsEx::DrawOptions options{{kDrawImagesOption, 1.0}, {kDrawFillsOption, 1.0}, {kDrawStrokesOption, 1.0}};
    if (snapshot.Draw(4096, kTrue, kTrue, 0, 0, SnapshotUtils::kTransparencyMedium, nullptr, options, 1) != kSuccess)
      return nullptr;
    return snapshot.CreateZebImageAccessor();
  }
};

// Made on first use, ended by main before the host's own statics go.
std::unique_ptr<Session> gSession;

Session& TheSession() {
  if (!gSession) gSession = std::make_unique<Session>();
  return *gSession;
}

void Extraction(tintoro::ThemeExtractor& extractor, ZebBitmapData& bitmap) {
  static const uint32 kMoods[] = {tintoro::kExtractionMoodColorful, tintoro::kExtractionMoodDark,
                                  tintoro::kExtractionMoodDeep, tintoro::kExtractionMoodMuted,
                                  tintoro::kExtractionMoodBright};
  for (int m = 0; m < 5; ++m) {
    tintoro::ExtractionParams p;
    p.mood = kMoods[m];
    tintoro::ApplyMoodWeights(p);
    if (m == 0)
      extractor.Extract(&bitmap, p, 5);
    else
      extractor.Reextract(p, 5);
  }
}

void ClickToThemes(benchmark::State& state) {
  Session& s = TheSession();
  if (!s.view) return state.SkipWithError("the host did not start");
  const Picture picture = static_cast<Picture>(state.range(0));
  std::unique_ptr<ZebImageAccessor> pixels = s.Snapshot(picture);
  if (!pixels) return state.SkipWithError("no snapshot");
  ZebBitmapData bitmap(pixels->GetPixels(), 4, nullptr, 1, kSide, kSide);
  tintoro::ThemeBins::Get();
  const tagPOINT at = s.Window({kSide / 2.0, picture * (kSide + kGap) + kSide / 2.0});
  InterfacePtr<IColorThemeAppData> appData = QueryColorThemeAppData();
  double click = 0, extract = 0;
  for (auto _ : state) {
    // Alt picks in apply mode too, so every click picks.
    const auto t0 = std::chrono::steady_clock::now();
    UserInput::Press(s.view.get(), at, kOptionAltModifier);
    UserInput::Release(at, kOptionAltModifier);
    const auto t1 = std::chrono::steady_clock::now();
    tintoro::ThemeExtractor extractor;
    Extraction(extractor, bitmap);
    benchmark::DoNotOptimize(extractor.GetSamplePoints().data());
    const auto t2 = std::chrono::steady_clock::now();
    click += Seconds(t1 - t0);
    extract += Seconds(t2 - t1);
    state.SetIterationTime(Seconds(t1 - t0));
  }
  if (appData->GetThemeCount() == 0) state.SkipWithError("the click made no themes");
  state.counters["x_extract"] = click / extract;
  state.counters["extract_ms"] = extract * 1000 / state.iterations();
  state.SetLabel(kPictureNames[picture]);
}

// Phase: the two snapshots of a click, as the host draws them.
void ClickSnapshots(benchmark::State& state) {
  Session& s = TheSession();
  if (!s.view) return state.SkipWithError("the host did not start");
  const Picture picture = static_cast<Picture>(state.range(0));
  for (auto _ : state) {
    std::unique_ptr<ZebImageAccessor> pixels = s.Snapshot(picture);
    std::unique_ptr<ZebImageAccessor> mask = s.Mask(picture);
    if (!pixels || !mask) return state.SkipWithError("no snapshot");
    benchmark::DoNotOptimize(pixels->GetPixels());
  }
  state.SetLabel(kPictureNames[picture]);
}

// Phase: the extraction with the mask, as the driver runs it.
void MaskedExtraction(benchmark::State& state) {
  Session& s = TheSession();
  if (!s.view) return state.SkipWithError("the host did not start");
  const Picture picture = static_cast<Picture>(state.range(0));
  std::unique_ptr<ZebImageAccessor> pixels = s.Snapshot(picture);
  std::unique_ptr<ZebImageAccessor> mask = s.Mask(picture);
  if (!pixels || !mask) return state.SkipWithError("no snapshot");
  ZebBitmapData bitmap(pixels->GetPixels(), 4, mask->GetPixels(), 1, kSide, kSide);
  tintoro::ThemeBins::Get();
  for (auto _ : state) {
    tintoro::ThemeExtractor extractor;
    Extraction(extractor, bitmap);
    benchmark::DoNotOptimize(extractor.GetSamplePoints().data());
  }
  state.SetLabel(kPictureNames[picture]);
}

void GetCursor(benchmark::State& state) {
  Session& s = TheSession();
  if (!s.view) return state.SkipWithError("the host did not start");
  InterfacePtr<IColorThemeAppData> appData = QueryColorThemeAppData();
  appData->SetToolMode(kColorThemeModeApply);
  InterfacePtr<INxUnknown> boss(GetToolBox()->QueryTool(kColorThemeToolClass));
  InterfacePtr<ICursorProvider> provider(boss, kCursorProviderInterfaceID);
  std::vector<tagPOINT> windowPoints;
  for (const NxPoint& p : s.points) windowPoints.push_back(s.Window(p));
  std::size_t i = 0;
  double cursor = 0, hit = 0;
  for (auto _ : state) {
    const std::size_t k = i++ % s.points.size();
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(provider->GetCursor(s.view.get(), windowPoints[k], 0).cursorID);
    const auto t1 = std::chrono::steady_clock::now();
    ClassID hitClass = kInvalidClass;
    InterfacePtr<INxUnknown> target(QueryHitTarget(s.view.get(), s.points[k], false, hitClass));
    benchmark::DoNotOptimize(target.get());
    const auto t2 = std::chrono::steady_clock::now();
    cursor += Seconds(t1 - t0);
    hit += Seconds(t2 - t1);
    state.SetIterationTime(Seconds(t1 - t0));
  }
  state.counters["x_hit"] = cursor / hit;
  state.counters["hit_us"] = hit * 1e6 / state.iterations();
}

BENCHMARK(ClickToThemes)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ClickSnapshots)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(MaskedExtraction)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(GetCursor)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gSession.reset();
  return 0;
}
