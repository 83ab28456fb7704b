#include <algorithm>

#include "engine/extract/PixelRunKernels.h"

namespace tintoro {
namespace kernels {

// The same single-precision steps as ZebBitmapData::Composite, for every
// pixel of the run (alpha 255 leaves a channel as it is). For every alpha
// byte, alpha / 255.0f is the single-precision rounding of alpha / 255.0 (a
// test checks all 256). The bounds cover the usable pixels only.
void CompositePortable(PixelRun& run) {
  uint8 low[3] = {255, 255, 255};
  uint8 high[3] = {0, 0, 0};
  uint8* const channel[3] = {run.red, run.green, run.blue};
  for (uint32 i = 0; i < run.count; ++i) {
    const float a = static_cast<float>(run.alpha[i]) / 255.0f;
    const float white = (1.0f - a) * 255.0f;
    for (int c = 0; c < 3; ++c) {
      const int32 v = static_cast<int32>(static_cast<float>(channel[c][i]) * a + white);
      channel[c][i] = static_cast<uint8>(v > 255 ? 255 : v);
      if (run.unusable[i] == 0) {
        low[c] = std::min(low[c], channel[c][i]);
        high[c] = std::max(high[c], channel[c][i]);
      }
    }
  }
  for (int c = 0; c < 3; ++c) {
    run.low[c] = low[c];
    run.high[c] = high[c];
  }
}

// Marks masked pixels unusable; returns whether any pixel stays usable.
bool ApplyMask(const uint8* __restrict mask, uint32 stride, PixelRun& __restrict run) {
  uint8 usable = 0;
  for (uint32 i = 0; i < run.count; ++i) {
    run.unusable[i] |= mask[i * stride] == 0 ? 0xFF : 0;
    usable |= static_cast<uint8>(~run.unusable[i]);
  }
  return usable != 0;
}

// Four-byte pixels (alpha, red, green, blue) into columns, one pixel at a time.
void SplitPortable(const uint8* pixels, PixelRun& run, bool& translucent) {
  uint8 usable = 0;
  uint8 partial = 0;
  for (int c = 0; c < 3; ++c) {
    run.low[c] = 255;
    run.high[c] = 0;
  }
  for (uint32 i = 0; i < run.count; ++i) {
    const uint8* p = pixels + 4 * i;
    run.alpha[i] = p[0];
    run.red[i] = p[1];
    run.green[i] = p[2];
    run.blue[i] = p[3];
    run.unusable[i] = p[0] == 0 ? 0xFF : 0;
    usable |= p[0];
    partial |= static_cast<uint8>(p[0] - 1) < 254 ? 1 : 0;
    for (int c = 0; c < 3; ++c) {
      run.low[c] = std::min(run.low[c], p[c + 1]);
      run.high[c] = std::max(run.high[c], p[c + 1]);
    }
  }
  run.usable = usable != 0;
  translucent = partial != 0;
}

}  // namespace kernels
}  // namespace tintoro
