/*
 * Checks the columns a PixelRunReader decodes against GetPixel, pixel by pixel, for each available
 * code path, without a mask and with one. A synthetic bitmap is read row by row in runs, and every
 * run is repacked into GetPixel's format, with its padding, channel bounds and usable flag checked
 * too.
 */
#include "engine/extract/PixelRun.h"

#include <gtest/gtest.h>

#include <vector>

namespace tintoro {
namespace {

// Every alpha with every channel value, a mask with gaps, rows longer and
// shorter than a run: the decoded columns are GetPixel's values.
TEST(PixelRunTest, ColumnsMatchGetPixel) {
  const uint32 width = 700, height = 256;
  std::vector<uint8> pixels(size_t{width} * height * 4);
  std::vector<uint8> mask(size_t{width} * height);
  for (uint32 y = 0; y < height; ++y) {
    for (uint32 x = 0; x < width; ++x) {
      uint8* p = &pixels[(size_t{y} * width + x) * 4];
      // The row sets alpha, so row 0 is fully transparent and row 255 opaque. Channels wrap at
      // 256: x = 300 gives red 44, green 211, blue 52.
      p[0] = static_cast<uint8>(y);
      p[1] = static_cast<uint8>(x);
      p[2] = static_cast<uint8>(255 - x);
      p[3] = static_cast<uint8>(x * 7);
      mask[size_t{y} * width + x] = (x + y) % 5 == 0 ? 0 : 1;
    }
  }
  for (CodePath path : AvailableCodePaths()) {
    const char* const vector = CodePathName(path);
    for (const uint8* m : {static_cast<const uint8*>(nullptr), static_cast<const uint8*>(mask.data())}) {
      ZebBitmapData bitmap(pixels.data(), 4, m, 1, width, height);
      PixelRunReader reader(bitmap, path);
      // One run serves all reads of a pass, so values left over from an earlier read would show up
      // as mismatches.
      PixelRun run;
      for (uint32 y = 0; y < height; ++y) {
        for (uint32 x = 0; x < width; x += PixelRun::kSize) {
          const uint32 n = std::min(PixelRun::kSize, width - x);
          reader.Read(x, y, n, run);
          ASSERT_EQ(run.padded % PixelRun::kLanes, 0u);
          bool usable = false;
          // Padding past n must be marked unusable, since it is expected to read as 0.
          for (uint32 i = 0; i < run.padded; ++i) {
            const uint32 want = i < n ? bitmap.GetPixel(static_cast<int32>(x + i), static_cast<int32>(y)) : 0;
            const uint32 got = run.unusable[i] != 0
                                   ? 0
                                   : 0xFF000000u | uint32{run.red[i]} << 16 | uint32{run.green[i]} << 8 | run.blue[i];
            ASSERT_EQ(got, want) << "vector " << vector << " mask " << (m != nullptr) << " at " << x + i << "," << y;
            usable |= want != 0;
            if (want != 0) {
              const uint8 channel[3] = {run.red[i], run.green[i], run.blue[i]};
              for (int c = 0; c < 3; ++c) {
                // The bounds need only enclose the usable pixels; SplitPortable also counts
                // transparent ones, which can widen them.
                ASSERT_LE(run.low[c], channel[c]) << "at " << x + i << "," << y;
                ASSERT_GE(run.high[c], channel[c]) << "at " << x + i << "," << y;
              }
            }
          }
          ASSERT_EQ(run.usable, usable);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tintoro
