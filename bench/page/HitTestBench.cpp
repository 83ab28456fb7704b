// QueryHitTarget at random points over a spread of 10,000 items (graphic
// frames, text frames, text frames holding a table), pick-up and apply,
// against a plain pass in the same run that tests the point against every
// item's pasteboard bounds. The cursor provider asks on every pointer move.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

#include "host/app/core/StandInHost.h"
#include "host/app/page/LayoutView.h"
#include "host/app/page/PageModel.h"
#include "host/sdk/PersistUtils.h"
#include "plugin/HitTest.h"

namespace {

constexpr int kItems = 10000;
constexpr NxReal kSpreadSize = 4000.0;
constexpr int kPoints = 4096;

// Builds the document that the benchmarks share. If the host does not start, the constructor
// returns early and view stays null, which is what HitTarget tests before it uses the page.
struct Page {
  StandInHost host;
  InterfacePtr<IDocument> document;
  InterfacePtr<IControlView> view;
  std::vector<NxRect> bounds;  // every item's, for the plain pass
  std::vector<NxPoint> points;

  Page() {
    if (!host.Start({TINTORO_MODULE_PATH})) {
      for (const std::string& e : host.Errors()) std::fprintf(stderr, "%s\n", e.c_str());
      return;
    }
    document = host.OpenDocument("Ten thousand");
    IDataBase* db = GetDataBase(document.get());
    const UID spread = PageModel::AddSpread(db, {}, {{0, 0, kSpreadSize, kSpreadSize}});
    // The fixed seed gives the same items and points on every run, so timings can be compared
    // between runs. Adding or reordering draws changes everything drawn after them.
    std::mt19937 random(12345);
    // The largest origin is 3,920 and the largest side 80, so no item reaches past the 4,000-point
    // spread.
    std::uniform_real_distribution<NxReal> at(0.0, kSpreadSize - 80.0);
    std::uniform_real_distribution<NxReal> size(10.0, 80.0);
    GraphicAttributes filled;
    filled.hasFill = true;
    filled.fillArgb = 0xFF336699;
    GraphicAttributes stroked;
    stroked.hasStroke = true;
    stroked.strokeWeight = 2.0;
    for (int i = 0; i < kItems; ++i) {
      const NxReal x = at(random), y = at(random), w = size(random), h = size(random);
      const NxMatrix place{1, 0, 0, 1, x, y};
      const NxRect inner{0, 0, w, h};
      UID item = kInvalidUID;
      // Of every ten items, numbers 0 to 5 are graphic frames, 6 to 8 plain text frames and 9 a
      // text frame with a table: 6,000, 3,000 and 1,000 in all. Odd graphic frames are filled and
      // even ones only stroked.
      if (i % 10 < 6) {
        item = PageModel::AddGraphicFrame(db, spread, inner, place, i % 2 ? filled : stroked);
      } else {
        item = PageModel::AddTextFrame(db, spread, inner, place, {}, {u"Lorem ipsum", u"dolor sit"});
        if (i % 10 == 9) PageModel::AddTable(db, item, {20, 20}, {12, 12}, {{u"a", u""}, {u"", u"b"}});
      }
      bounds.push_back(PageModel::PasteboardBounds(db, item));
    }
    view = LayoutView::Open(document.get());
    for (int i = 0; i < kPoints; ++i) points.push_back({std::uniform_real_distribution<NxReal>(0, kSpreadSize)(random),
                                                       std::uniform_real_distribution<NxReal>(0, kSpreadSize)(random)});
  }
  // The view and the document are released before the host that they came from is shut down.
  ~Page() {
    view.reset();
    document.reset();
    host.ShutDown();
  }
};

Page& ThePage() {
  static Page page;
  return page;
}

void PlainBoundsPass(benchmark::State& state) {
  Page& page = ThePage();
  std::size_t i = 0;
  for (auto _ : state) {
    const NxPoint p = page.points[i++ % page.points.size()];
    int hits = 0;
    // There is no early exit, so each point costs the same 10,000 tests wherever it falls.
    for (const NxRect& r : page.bounds) hits += r.Contains(p);
    benchmark::DoNotOptimize(hits);
  }
}

void HitTarget(benchmark::State& state, bool pickup) {
  Page& page = ThePage();
  if (!page.view) return state.SkipWithError("the host did not start");
  std::size_t i = 0, found = 0;
  for (auto _ : state) {
    ClassID hitClass = kInvalidClass;
    InterfacePtr<INxUnknown> target(QueryHitTarget(page.view.get(), page.points[i++ % page.points.size()], pickup, hitClass));
    found += target ? 1 : 0;
  }
  // By now i equals the number of iterations, so this is the fraction of queries that found a
  // target. It shows whether a change in speed comes with a change in what is hit.
  state.counters["hit share"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(i));
}

void QueryHitTargetPickup(benchmark::State& state) { HitTarget(state, true); }
void QueryHitTargetApply(benchmark::State& state) { HitTarget(state, false); }

BENCHMARK(PlainBoundsPass);
BENCHMARK(QueryHitTargetPickup);
BENCHMARK(QueryHitTargetApply);

}  // namespace

BENCHMARK_MAIN();
