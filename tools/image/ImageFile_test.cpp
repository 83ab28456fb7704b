/*
 * Checks the PNG writer and the image reader on files made on the spot: a PNG written and read
 * back, a JPEG encoded directly with libjpeg, and inputs that hold no usable image. The checks fix
 * the pixel layout as four bytes per pixel, alpha first, then red, green and blue.
 */
#include "tools/image/ImageFile.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <stdio.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

// The process id keeps test processes that run at once off each other's files: with id 42 and
// TMPDIR unset, round.png becomes /tmp/theme_extract_42_round.png.
std::string TempPath(const char* name) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir != nullptr ? dir : "/tmp") + "/theme_extract_" + std::to_string(getpid()) + "_" + name;
}

TEST(ImageFileTest, PngRoundTrip) {
  const std::string path = TempPath("round.png");
  std::vector<uint8> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
  std::string error;
  ASSERT_TRUE(WriteRgbPng(path, 3, 2, rgb, error)) << error;
  ArgbImage image;
  ASSERT_TRUE(ReadImageFile(path, image, error)) << error;
  EXPECT_EQ(image.width, 3u);
  EXPECT_EQ(image.height, 2u);
  // 3 x 2 pixels of 4 bytes; an ASSERT, because the loop would index past a shorter buffer.
  ASSERT_EQ(image.pixels.size(), 24u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(image.pixels[i * 4], 255);
    EXPECT_EQ(image.pixels[i * 4 + 1], rgb[i * 3]);
    EXPECT_EQ(image.pixels[i * 4 + 2], rgb[i * 3 + 1]);
    EXPECT_EQ(image.pixels[i * 4 + 3], rgb[i * 3 + 2]);
  }
  std::remove(path.c_str());
}

TEST(ImageFileTest, JpegIsDecoded) {
  const std::string path = TempPath("flat.jpg");
  FILE* file = fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  // Set before jpeg_create_compress, which already reports its own failures through it.
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = 16;
  info.image_height = 8;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Needs in_color_space, so it follows the input fields; it also resets the quality, so that is
  // set afterwards.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8> row(16 * 3);
  for (size_t i = 0; i < row.size(); i += 3) {
    row[i] = 200;
    row[i + 1] = 100;
    row[i + 2] = 50;
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  fclose(file);

  ArgbImage image;
  std::string error;
  ASSERT_TRUE(ReadImageFile(path, image, error)) << error;
  EXPECT_EQ(image.width, 16u);
  EXPECT_EQ(image.height, 8u);
  EXPECT_EQ(image.pixels[0], 255);
  // JPEG is lossy, so colours may be off by up to 3, while alpha must be exact.
  EXPECT_NEAR(image.pixels[1], 200, 3);
  EXPECT_NEAR(image.pixels[2], 100, 3);
  EXPECT_NEAR(image.pixels[3], 50, 3);
  std::remove(path.c_str());
}

TEST(ImageFileTest, BadFilesGiveErrors) {
  const std::string text = TempPath("text.png");
  std::ofstream(text) << "not an image";
  const std::string broken = TempPath("broken.jpg");
  // A real signature followed by junk gets past a check of the first bytes alone.
  std::ofstream(broken) << "\xFF\xD8\xFF\xE0 truncated";
  const std::string brokenPng = TempPath("broken.png");
  std::ofstream(brokenPng) << "\x89PNG\r\n\x1a\n garbage";
  for (const std::string& path : {text, broken, brokenPng, TempPath("missing.png")}) {
    ArgbImage image;
    std::string error;
    EXPECT_FALSE(ReadImageFile(path, image, error)) << path;
    EXPECT_FALSE(error.empty()) << path;
    std::remove(path.c_str());
  }
}

}  // namespace
