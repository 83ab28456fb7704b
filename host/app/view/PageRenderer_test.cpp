#include "host/app/view/PageRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

#include "host/app/page/PageModel.h"
#include "host/app/page/PaintShape.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/SnapshotUtilsEx.h"
#include "host/sdk/runtime/SnapshotRenderer.h"

// The largest single allocation while gAllocationWatch is set, so that a
// failing Draw can be shown to allocate nothing large. (g++ takes the
// replaced operators' malloc and free for a mismatch with new and delete.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<bool> gAllocationWatch{false};
std::atomic<std::size_t> gLargestAllocation{0};
}  // namespace

void* operator new(std::size_t size) {
  if (gAllocationWatch && size > gLargestAllocation) gLargestAllocation = size;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr NxReal kNaN = std::numeric_limits<NxReal>::quiet_NaN();
constexpr NxReal kInf = std::numeric_limits<NxReal>::infinity();

const SnapshotUtilsEx::DrawOptions kAllOptions{
    {kDrawImagesOption, 1.0}, {kDrawFillsOption, 1.0}, {kDrawStrokesOption, 1.0}};

uint32 PixelAt(const ZebImageAccessor& image, int32 x, int32 y) {
  const ZebImageBounds b = image.GetBounds();
  const uint8* p = image.GetPixels() + (static_cast<std::size_t>(y) * (b.right - b.left) + x) * 4;
  return uint32{p[0]} << 24 | uint32{p[1]} << 16 | uint32{p[2]} << 8 | p[3];
}

uint8 MaskAt(const ZebImageAccessor& mask, int32 x, int32 y) {
  const ZebImageBounds b = mask.GetBounds();
  return mask.GetPixels()[static_cast<std::size_t>(y) * (b.right - b.left) + x];
}

// Four flat quadrants: opaque red, green, blue, and half-transparent red.
constexpr uint32 kQuadrant[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FF0000};

PixelImage Quadrants(uint32 size) {
  PixelImage image{size, size, std::vector<uint32>(std::size_t{size} * size)};
  for (uint32 y = 0; y < size; ++y)
    for (uint32 x = 0; x < size; ++x) image.pixels[y * size + x] = kQuadrant[(y * 2 / size) * 2 + x * 2 / size];
  return image;
}

// A spread placed at (100, 50) on the pasteboard with its page at 100..700,
// holding, on the pasteboard left of the page, an image frame at (10, 20) of
// the spread and, over the frame's right half, a half-transparent fill.
class PageRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    document = host.OpenDocument();
    db = GetDataBase(document.get());
    spread = PageModel::AddSpread(db, NxMatrix(1, 0, 0, 1, 100, 50), {{100, 0, 700, 400}});
    frame = PageModel::AddGraphicFrame(db, spread, {0, 0, 72, 72}, NxMatrix(1, 0, 0, 1, 10, 20), {});
    ASSERT_NE(PageModel::PlaceImage(db, frame, Quadrants(72)), kInvalidUID);
    GraphicAttributes cover;
    cover.hasFill = true;
    cover.fillArgb = 0x800000FF;
    over = PageModel::AddGraphicFrame(db, spread, {0, 0, 36, 72}, NxMatrix(1, 0, 0, 1, 46, 20), cover);
    ASSERT_NE(over, kInvalidUID);
  }

  std::unique_ptr<ZebImageAccessor> Draw(SnapshotUtilsEx& snapshot,
                                         SnapshotUtils::Transparencies transparency = SnapshotUtils::kTransparencyMedium,
                                         const SnapshotUtilsEx::DrawOptions& options = kAllOptions) {
    const ErrorCode result = snapshot.Draw(4096, kFalse, kFalse, 0.0, 0, transparency, nullptr, options, 1);
    auto pixels = snapshot.CreateZebImageAccessor();
    EXPECT_EQ(result == kSuccess, pixels != nullptr);
    return result == kSuccess ? std::move(pixels) : nullptr;
  }

  TestHost host;
  InterfacePtr<IDocument> document;
  IDataBase* db = nullptr;
  UID spread, frame, over;
};

// At 72 dpi a point is a pixel: the snapshot of the image's area is its pixels,
// whether the area is given on the pasteboard, in the spread's coordinates
// with the spread's matrix, or as the item.
TEST_F(PageRendererTest, AtFullResolutionTheImagesPixelsComeBack) {
  const NxMatrix spreadToPasteboard(1, 0, 0, 1, 100, 50);
  SnapshotUtilsEx onPasteboard({110, 70, 182, 142}, NxMatrix(), UIDRef(db, spread), 1, 1, 72, 72, 0,
                               SnapshotUtilsEx::kSSRGB, 1, 1);
  SnapshotUtilsEx inSpread({10, 20, 82, 92}, spreadToPasteboard, UIDRef(db, spread), 1, 1, 72, 72, 0,
                           SnapshotUtilsEx::kSSRGB, 1, 1);
  SnapshotUtilsEx item(UIDRef(db, frame), 1, 1, 72, 72, 0, SnapshotUtilsEx::kSSRGB, 1, 1);
  const PixelImage image = Quadrants(72);
  for (SnapshotUtilsEx* snapshot : {&onPasteboard, &inSpread, &item}) {
    auto pixels = Draw(*snapshot);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->GetBounds(), (ZebImageBounds{0, 0, 72, 72}));
    EXPECT_EQ(pixels->GetBitsPerPixel(), 32u);
    // The left half is the image's own; the cover frame lies over the right
    // half of the area snapshots only.
    for (int32 y = 0; y < 72; ++y)
      for (int32 x = 0; x < 36; ++x) ASSERT_EQ(PixelAt(*pixels, x, y), image.pixels[y * 72 + x]) << x << "," << y;
    const bool covered = snapshot != &item;
    EXPECT_EQ(PixelAt(*pixels, 40, 5), covered ? 0xFF007F80u : kQuadrant[1]);
  }
}

// 72 points at 29 dpi are 29 pixels; pixel centres sample the image at
// (i + 0.5) * 72 / 29, so pixel 14 (at 36.0) is the first of the right half.
TEST_F(PageRendererTest, AtLowerResolutionPixelCentresSampleTheImage) {
  SnapshotUtilsEx item(UIDRef(db, frame), 1, 1, 29, 72, 0, SnapshotUtilsEx::kSSRGB, 1, 1);
  auto pixels = Draw(item);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->GetBounds(), (ZebImageBounds{0, 0, 29, 29}));
  for (int32 y = 0; y < 29; ++y)
    for (int32 x = 0; x < 29; ++x)
      ASSERT_EQ(PixelAt(*pixels, x, y), kQuadrant[(y >= 14) * 2 + (x >= 14)]) << x << "," << y;
  // A scale multiplies the resolution: a one-point square at scale 4.
  SnapshotUtilsEx square({110, 70, 111, 71}, NxMatrix(), UIDRef(db, spread), 4, 4, 72, 72, 0,
                         SnapshotUtilsEx::kSSRGB, 1, 1);
  auto four = Draw(square);
  ASSERT_TRUE(four);
  EXPECT_EQ(four->GetBounds(), (ZebImageBounds{0, 0, 4, 4}));
  EXPECT_EQ(PixelAt(*four, 3, 3), kQuadrant[0]);
}

// The mask is the item's own coverage: the image's alpha, not what lies over
// it; flattened (transparency 0) it is the item's whole shape.
TEST_F(PageRendererTest, MaskIsTheCoverageOfTheItemAlone) {
  SnapshotUtilsEx item(UIDRef(db, frame), 1, 1, 72, 72, 0, SnapshotUtilsEx::kSSGray, 1, 1);
  auto mask = Draw(item);
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->GetBitsPerPixel(), 8u);
  EXPECT_EQ(mask->GetBounds(), (ZebImageBounds{0, 0, 72, 72}));
  EXPECT_EQ(MaskAt(*mask, 5, 5), 255);
  EXPECT_EQ(MaskAt(*mask, 40, 5), 255);
  EXPECT_EQ(MaskAt(*mask, 40, 40), 0x80);
  auto flat = Draw(item, SnapshotUtils::kTransparencyNone);
  ASSERT_TRUE(flat);
  EXPECT_EQ(MaskAt(*flat, 40, 40), 255);
  // An area mask over the frame and beyond: nothing is drawn outside it.
  SnapshotUtilsEx area({100, 60, 200, 160}, NxMatrix(), UIDRef(db, spread), 1, 1, 72, 72, 0,
                       SnapshotUtilsEx::kSSGray, 1, 1);
  auto wide = Draw(area);
  ASSERT_TRUE(wide);
  EXPECT_EQ(MaskAt(*wide, 5, 5), 0);
  EXPECT_EQ(MaskAt(*wide, 15, 15), 255);
  // The half-transparent cover over the half-transparent quadrant.
  EXPECT_EQ(MaskAt(*wide, 50, 60), 0xC0);
}

// Transparency 2 keeps alpha and leaves uncovered pixels clear; 0 flattens
// everything onto white paper.
TEST_F(PageRendererTest, TransparencyNoneFlattensOntoWhite) {
  SnapshotUtilsEx area({100, 60, 200, 160}, NxMatrix(), UIDRef(db, spread), 1, 1, 72, 72, 0,
                       SnapshotUtilsEx::kSSRGB, 1, 1);
  struct Case {
    int32 x, y;
    uint32 medium, none;
  };
  const Case cases[] = {
      {5, 5, 0x00000000, 0xFFFFFFFF},    // nothing there
      {15, 15, kQuadrant[0], kQuadrant[0]},  // opaque image
      {15, 60, kQuadrant[2], kQuadrant[2]},
      {60, 50, 0xC05500AA, 0xFF7F3FBF},  // half red under half blue
  };
  auto medium = Draw(area);
  auto none = Draw(area, SnapshotUtils::kTransparencyNone);
  ASSERT_TRUE(medium && none);
  for (const Case& c : cases) {
    EXPECT_EQ(PixelAt(*medium, c.x, c.y), c.medium) << c.x << "," << c.y << std::hex << " " << PixelAt(*medium, c.x, c.y);
    EXPECT_EQ(PixelAt(*none, c.x, c.y), c.none) << c.x << "," << c.y << std::hex << " " << PixelAt(*none, c.x, c.y);
  }
}

// The page is white paper under the items.
TEST_F(PageRendererTest, PagesArePaper) {
  SnapshotUtilsEx area({190, 60, 210, 70}, NxMatrix(), UIDRef(db, spread), 1, 1, 72, 72, 0, SnapshotUtilsEx::kSSRGB,
                       1, 1);
  auto pixels = Draw(area);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(PixelAt(*pixels, 9, 5), 0u);
  EXPECT_EQ(PixelAt(*pixels, 10, 5), 0xFFFFFFFFu);
}

TEST_F(PageRendererTest, OptionsChooseWhatIsDrawn) {
  SnapshotUtilsEx area({100, 60, 200, 160}, NxMatrix(), UIDRef(db, spread), 1, 1, 72, 72, 0,
                       SnapshotUtilsEx::kSSRGB, 1, 1);
  auto noImages = Draw(area, SnapshotUtils::kTransparencyMedium, {{kDrawFillsOption, 1.0}, {ClassID{47620}, 1.0}});
  ASSERT_TRUE(noImages);
  EXPECT_EQ(PixelAt(*noImages, 15, 15), 0u);
  EXPECT_EQ(PixelAt(*noImages, 60, 15), 0x800000FFu);
  auto noFills = Draw(area, SnapshotUtils::kTransparencyMedium, {{kDrawImagesOption, 1.0}, {kDrawFillsOption, 0.0}});
  ASSERT_TRUE(noFills);
  EXPECT_EQ(PixelAt(*noFills, 60, 15), kQuadrant[1]);
}

// The renderer and the paint test read one geometry: a pixel is drawn
// exactly when the paint test finds paint at its centre, here for a turned
// frame whose stroke is a band with a hole.
TEST_F(PageRendererTest, DrawnPixelsAreWhereThePaintTestFindsPaint) {
  GraphicAttributes ring;
  ring.hasStroke = true;
  ring.strokeArgb = 0xFF000000;
  ring.strokeWeight = 3;
  const double c = std::cos(0.5), s = std::sin(0.5);
  const UID turned = PageModel::AddGraphicFrame(db, spread, {0, 0, 40, 30}, NxMatrix(c, s, -s, c, 300, 100), ring);
  ASSERT_NE(turned, kInvalidUID);
  SnapshotUtilsEx item(UIDRef(db, turned), 2, 2, 72, 72, 0, SnapshotUtilsEx::kSSGray, 1, 1);
  auto mask = Draw(item);
  ASSERT_TRUE(mask);
  const NxRect bounds = PageModel::PasteboardBounds(db, turned);
  const NxMatrix toDevice(2, 0, 0, 2, -bounds.left * 2, -bounds.top * 2);
  std::vector<PaintShape> shapes;
  CollectItemPaintShapes(db, turned, shapes);
  const ZebImageBounds b = mask->GetBounds();
  int drawn = 0, hole = 0;
  for (int32 y = b.top; y < b.bottom; ++y)
    for (int32 x = b.left; x < b.right; ++x) {
      const NxRect centre{x + 0.4999, y + 0.4999, x + 0.5001, y + 0.5001};
      const bool painted = ShapesTouchRect(shapes, toDevice, centre);
      ASSERT_EQ(MaskAt(*mask, x, y) != 0, painted) << x << "," << y;
      drawn += painted;
      hole += !painted && ShapesTouchRect(shapes, toDevice, {x - 20.0, y - 20.0, x + 20.0, y + 20.0});
    }
  EXPECT_GT(drawn, 400);
  EXPECT_GT(hole, 400);
}

TEST_F(PageRendererTest, BadSnapshotsFailAndAllocateNothingLarge) {
  const UIDRef spreadRef(db, spread);
  const auto rgb = SnapshotUtilsEx::kSSRGB;
  struct Case {
    const char* name;
    SnapshotUtilsEx snapshot;
    SnapshotUtilsEx::DrawOptions options;
  };
  Case cases[] = {
      {"empty area", {{110, 70, 110, 142}, {}, spreadRef, 1, 1, 72, 72, 0, rgb, 1, 1}, kAllOptions},
      {"upside-down area", {{110, 142, 182, 70}, {}, spreadRef, 1, 1, 72, 72, 0, rgb, 1, 1}, kAllOptions},
      {"area not finite", {{110, 70, kInf, 142}, {}, spreadRef, 1, 1, 72, 72, 0, rgb, 1, 1}, kAllOptions},
      {"zero resolution", {{110, 70, 182, 142}, {}, spreadRef, 1, 1, 0, 72, 0, rgb, 1, 1}, kAllOptions},
      {"negative resolution", {UIDRef(db, frame), 1, 1, -72, 72, 0, rgb, 1, 1}, kAllOptions},
      {"resolution NaN", {UIDRef(db, frame), 1, 1, kNaN, 72, 0, rgb, 1, 1}, kAllOptions},
      {"resolution infinite", {UIDRef(db, frame), 1, 1, kInf, 72, 0, rgb, 1, 1}, kAllOptions},
      {"zero scale", {UIDRef(db, frame), 0, 1, 72, 72, 0, rgb, 1, 1}, kAllOptions},
      {"scale NaN", {UIDRef(db, frame), 1, kNaN, 72, 72, 0, rgb, 1, 1}, kAllOptions},
      {"over the pixel budget", {{0, 0, 8193, 4096}, {}, spreadRef, 1, 1, 72, 72, 0, rgb, 1, 1}, kAllOptions},
      {"budget overflowing a side", {{0, 0, 1e300, 1}, {}, spreadRef, 1, 1, 72, 72, 0, rgb, 1, 1}, kAllOptions},
      {"huge scale", {UIDRef(db, frame), 1e12, 1e12, 72, 72, 0, rgb, 1, 1}, kAllOptions},
      {"singular matrix", {{110, 70, 182, 142}, {0, 0, 0, 0, 0, 0}, spreadRef, 1, 1, 72, 72, 0, rgb, 1, 1},
       kAllOptions},
      {"matrix not finite", {{110, 70, 182, 142}, {1, 0, 0, 1, kNaN, 0}, spreadRef, 1, 1, 72, 72, 0, rgb, 1, 1},
       kAllOptions},
      {"no such spread", {{110, 70, 182, 142}, {}, UIDRef(db, frame), 1, 1, 72, 72, 0, rgb, 1, 1}, kAllOptions},
      {"no database", {{110, 70, 182, 142}, {}, kInvalidUIDRef, 1, 1, 72, 72, 0, rgb, 1, 1}, kAllOptions},
      {"no such item", {UIDRef(db, UID{999999}), 1, 1, 72, 72, 0, rgb, 1, 1}, kAllOptions},
      {"a spread as the item", {spreadRef, 1, 1, 72, 72, 0, rgb, 1, 1}, kAllOptions},
      {"unknown option", {UIDRef(db, frame), 1, 1, 72, 72, 0, rgb, 1, 1}, {{ClassID{47616}, 1.0}}},
      {"option NaN", {UIDRef(db, frame), 1, 1, 72, 72, 0, rgb, 1, 1}, {{kDrawImagesOption, kNaN}}},
  };
  for (Case& c : cases) {
    gLargestAllocation = 0;
    gAllocationWatch = true;
    const ErrorCode result =
        c.snapshot.Draw(4096, kTrue, kTrue, 0.0, 0, SnapshotUtils::kTransparencyMedium, nullptr, c.options, 1);
    gAllocationWatch = false;
    EXPECT_NE(result, kSuccess) << c.name;
    EXPECT_EQ(c.snapshot.CreateZebImageAccessor(), nullptr) << c.name;
    EXPECT_LT(gLargestAllocation, std::size_t{1} << 16) << c.name;
  }
}

// A failed Draw drops the snapshot's pixels; an accessor made before keeps its own.
TEST_F(PageRendererTest, FailedRedrawLeavesNoPixels) {
  SnapshotUtilsEx item(UIDRef(db, frame), 1, 1, 72, 72, 0, SnapshotUtilsEx::kSSRGB, 1, 1);
  auto first = Draw(item);
  ASSERT_TRUE(first);
  EXPECT_NE(item.Draw(4096, kFalse, kFalse, 0.0, 0, SnapshotUtils::kTransparencyMedium, nullptr,
                      {{ClassID{1}, 1.0}}, 1),
            kSuccess);
  EXPECT_EQ(item.CreateZebImageAccessor(), nullptr);
  EXPECT_EQ(PixelAt(*first, 5, 5), kQuadrant[0]);
}

// The snapshots the colour theme tool takes, drawn the quick way and the
// per-pixel way, byte for byte: a click's area of the spread (in the
// spread's coordinates, with its matrix) and the item's mask at 72 dpi and
// at a lower resolution, a Shift-click's one-point square at view scales,
// and a marquee off the pixel grid; each with images nearest and bilinear,
// flattened or not, for a frame on the page's paper under a see-through
// fill and for one whose image is scaled into it.
TEST_F(PageRendererTest, ToolSnapshotsDrawnQuicklyGiveThePerPixelBytes) {
  const UID onPaper = PageModel::AddGraphicFrame(db, spread, {0, 0, 72, 72}, NxMatrix(1, 0, 0, 1, 150, 30), {});
  ASSERT_NE(PageModel::PlaceImage(db, onPaper, Quadrants(72)), kInvalidUID);
  const UID scaled = PageModel::AddGraphicFrame(db, spread, {0, 0, 50, 40}, NxMatrix(1, 0, 0, 1, 300.25, 200), {});
  ASSERT_NE(PageModel::PlaceImage(db, scaled, Quadrants(72)), kInvalidUID);
  GraphicAttributes cover;
  cover.hasFill = true;
  cover.fillArgb = 0x6000FF00;
  ASSERT_NE(PageModel::AddGraphicFrame(db, spread, {0, 0, 30, 90}, NxMatrix(1, 0, 0, 1, 180, 20), cover), kInvalidUID);
  const NxMatrix spreadToPasteboard(1, 0, 0, 1, 100, 50);
  struct Geometry {
    const char* name;
    bool isItem;
    UID item;
    NxRect area;  // in the spread's coordinates
    NxReal scale, resolution;
  };
  const Geometry geometries[] = {
      {"click on the paper", false, kInvalidUID, {150, 30, 222, 102}, 1, 72},
      {"its mask", true, onPaper, {}, 1, 72},
      {"click at 29 dpi", false, kInvalidUID, {150, 30, 222, 102}, 1, 29},
      {"mask at 29 dpi", true, onPaper, {}, 1, 29},
      {"click on a scaled image", false, kInvalidUID, {300.25, 200, 350.25, 240}, 1, 72},
      {"its mask", true, scaled, {}, 1, 72},
      {"shift-click at 200%", false, kInvalidUID, {170, 40, 171, 41}, 2, 72},
      {"shift-click at 150%", false, kInvalidUID, {185, 70, 186, 71}, 1.5, 72},
      {"marquee off the grid", false, kInvalidUID, {140.3, 25.7, 260.9, 120.2}, 1, 72},
  };
  for (const Geometry& g : geometries)
    for (bool bilinear : {false, true})
      for (auto family : {SnapshotUtilsEx::kSSRGB, SnapshotUtilsEx::kSSGray})
        for (auto transparency : {SnapshotUtils::kTransparencyNone, SnapshotUtils::kTransparencyHigh}) {
          SnapshotUtilsEx::Request request;
          request.isItem = g.isItem;
          request.item = UIDRef(db, g.item);
          request.spread = UIDRef(db, spread);
          request.area = g.area;
          request.matrix = spreadToPasteboard;
          request.xScale = request.yScale = g.scale;
          request.resolution = g.resolution;
          request.family = family;
          request.highQualityImages = bilinear;
          request.transparency = transparency;
          request.drawImages = request.drawFills = request.drawStrokes = true;
          SnapshotUtilsEx::Pixels quick, perPixel;
          ASSERT_EQ(PageRenderer::RenderBy(request, quick, RasterCanvas::Paths::kQuick), kSuccess) << g.name;
          ASSERT_EQ(PageRenderer::RenderBy(request, perPixel, RasterCanvas::Paths::kPerPixel), kSuccess) << g.name;
          ASSERT_EQ(quick.bounds, perPixel.bounds) << g.name;
          const std::size_t size = static_cast<std::size_t>(quick.bounds.right) * quick.bounds.bottom *
                                   (quick.bitsPerPixel / 8);
          const auto differ = std::mismatch(quick.bytes.get(), quick.bytes.get() + size, perPixel.bytes.get()).first;
          EXPECT_EQ(differ, quick.bytes.get() + size)
              << g.name << (bilinear ? " bilinear" : " nearest") << (family ? " colour" : " mask")
              << " transparency " << transparency << ": byte " << differ - quick.bytes.get();
        }
}

}  // namespace
