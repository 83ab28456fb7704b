#include <vector>

#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/PixelRowReader.h"
#include "engine/extract/ThemeBins.h"

namespace tintoro {

void BuildThemeHistogram(const BitmapData& bitmap, double* raw) {
  const ThemeBins& bins = ThemeBins::Get();
  const PixelRowReader reader(bitmap);
  const uint32 width = static_cast<uint32>(bitmap.GetWidth());
  const uint32 height = static_cast<uint32>(bitmap.GetHeight());
  std::vector<uint32> counts(kThemeBinCount, 0);
  uint32 run[PixelRowReader::kRun];

  // Runs of equal pixels and of equal bins are common; both are counted
  // without recomputing, which also keeps the counter updates independent.
  bool havePixel = false;
  uint32 lastPixel = 0;
  uint32 lastBin = 0;
  uint32 blackBin = ThemeBinIndex(0, 0, 0);
  uint32 pending = 0;
  for (uint32 y = 0; y < height; ++y) {
    for (uint32 x = 0; x < width; x += PixelRowReader::kRun) {
      const uint32 n = std::min(PixelRowReader::kRun, width - x);
      reader.Read(x, y, n, run);
      for (uint32 i = 0; i < n; ++i) {
        const uint32 pixel = run[i];
        if ((pixel >> 24) == 0) continue;
        if (!havePixel || pixel != lastPixel) {
          const uint32 rgb = pixel & 0xFFFFFF;
          uint32 bin;
          if (rgb == 0) {
            bin = blackBin;
          } else {
            bin = bins.BinOfRGB(rgb);
            blackBin = bin - bin % kBrightnessBinCount;
          }
          havePixel = true;
          lastPixel = pixel;
          if (bin != lastBin) {
            counts[lastBin] += pending;
            pending = 0;
            lastBin = bin;
          }
        }
        ++pending;
      }
    }
  }
  counts[lastBin] += pending;
  for (uint32 i = 0; i < kThemeBinCount; ++i) raw[i] = counts[i];
}

}  // namespace tintoro
