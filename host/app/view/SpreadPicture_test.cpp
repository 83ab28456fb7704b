/*
 * Builds a small spread in a running host, renders it to a temporary PNG, reads that back and
 * checks its size and single pixels. At 144 dpi a point is two pixels, which links the frame
 * positions to the pixels probed.
 */
#include "host/app/view/SpreadPicture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "host/app/page/PageModel.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/PersistUtils.h"
#include "tools/image/ImageFile.h"

namespace {

// Packs the four stored bytes, alpha first, into 0xAARRGGBB; x and y must lie inside the image.
uint32 PixelAt(const ArgbImage& image, uint32 x, uint32 y) {
  const uint8* p = &image.pixels[(std::size_t{y} * image.width + x) * 4];
  return uint32{p[0]} << 24 | uint32{p[1]} << 16 | uint32{p[2]} << 8 | p[3];
}

// The written picture is the pages as rendered: paper, a half-transparent
// fill flattened onto it, an image, and nothing of what lies off the pages.
TEST(SpreadPictureTest, WritesThePagesAsRendered) {
  TestHost host;
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  auto document = host.OpenDocument();
  IDataBase* db = GetDataBase(document.get());
  // The offset of 500, 300 keeps spread and pasteboard coordinates apart, so mixing them up would
  // show in the pixels.
  const UID spread = PageModel::AddSpread(db, NxMatrix(1, 0, 0, 1, 500, 300), {{0, 0, 40, 30}, {40, 0, 80, 30}});
  GraphicAttributes half;
  half.hasFill = true;
  half.fillArgb = 0x80FF0000;
  PageModel::AddGraphicFrame(db, spread, {0, 0, 10, 10}, NxMatrix(1, 0, 0, 1, 5, 5), half);
  const UID frame = PageModel::AddGraphicFrame(db, spread, {0, 0, 4, 2}, NxMatrix(1, 0, 0, 1, 50, 10), {});
  PageModel::PlaceImage(db, frame, PixelImage{2, 1, {0xFF0000FF, 0xFF00FF00}});
  GraphicAttributes off;
  off.hasFill = true;
  off.fillArgb = 0xFF000000;
  // Spans x from -20 to -10, left of the first page.
  PageModel::AddGraphicFrame(db, spread, {0, 0, 10, 10}, NxMatrix(1, 0, 0, 1, -20, 0), off);

  const std::string path = ::testing::TempDir() + "spread-picture-" + std::to_string(getpid()) + ".png";
  std::string error;
  ASSERT_TRUE(WriteSpreadPng(db, spread, 144, path, error)) << error;
  ArgbImage image;
  ASSERT_TRUE(ReadImageFile(path, image, error)) << error;
  std::remove(path.c_str());
  EXPECT_EQ(image.width, 160u);
  EXPECT_EQ(image.height, 60u);
  EXPECT_EQ(PixelAt(image, 0, 0), 0xFFFFFFFFu);
  // Alpha 0x80 over white leaves green and blue at 255 - 128 = 127, which is 0x7F.
  EXPECT_EQ(PixelAt(image, 15, 15), 0xFFFF7F7Fu);
  EXPECT_EQ(PixelAt(image, 101, 21), 0xFF0000FFu);
  // The image frame covers pixels 100 to 107 across, so each of the two image pixels is four wide
  // and 106 falls in the second.
  EXPECT_EQ(PixelAt(image, 106, 22), 0xFF00FF00u);

  // A frame is a page object but not a spread, so the kind check refuses it.
  EXPECT_FALSE(WriteSpreadPng(db, frame, 72, path, error));
  EXPECT_FALSE(WriteSpreadPng(db, spread, 0, path, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
