/*
 * Reads the colour boxes of pixel runs and queries them, sending each job to the AVX2 or the
 * portable kernel by path. Reading goes from a row to its runs to the raw bytes, where a mask the
 * kernel did not take in is applied afterwards.
 */
#include "engine/extract/BlockBoxes.h"

#include <algorithm>

#include "engine/extract/BlockBoxesKernels.h"

namespace tintoro {

using namespace kernels;

RunBox BoxOfRun(const BlockBoxes& boxes, CodePath path) {
  return path == CodePath::kAvx2 ? BoxOfRunAvx2(boxes) : BoxOfRunPortable(boxes);
}

void BoxBounds(const BlockBoxes& boxes, const std::array<int32, 3>& target, CodePath path, uint16* bounds) {
  if (path == CodePath::kAvx2) {
    BoxBoundsAvx2(boxes, target, bounds);
  } else {
    BoxBoundsPortable(boxes, target, bounds);
  }
}

void ReadBlockBoxes(const uint8* pixels, uint32 count, CodePath path, BlockBoxes& boxes, const uint8* mask,
                    uint32 maskStride) {
  // The vector code folds a mask of one byte per pixel with the pixels.
  const bool vector = path == CodePath::kAvx2;
  // Other mask strides, and the portable path, leave the mask to the loop at the end.
  const bool folded = vector && maskStride == 1;
  if (vector) {
    ReadBlockBoxesAvx2(pixels, count, folded ? mask : nullptr, boxes);
  } else {
    ReadBlockBoxesPortable(pixels, count, boxes);
  }
  if (mask == nullptr || folded) return;
  // Blocks the mask hides wholly become unusable.
  for (uint32 hidden = HiddenBlocksPortable(mask, maskStride, count); hidden != 0; hidden &= hidden - 1) {
    // Takes the lowest set bit, which the loop step then clears: hidden 0b1010 gives block 1, then
    // block 3.
    const uint32 b = static_cast<uint32>(__builtin_ctz(hidden));
    boxes.unusable[b] = 0xFF;
    for (int c = 0; c < 3; ++c) boxes.low[c][b] = boxes.high[c][b] = 255;
  }
}

void ReadSnapshotBoxes(const ZebBitmapData& snapshot, uint32 x, uint32 y, uint32 count, CodePath path,
                       BlockBoxes& boxes) {
  // Counts pixels, with rows following one another without padding: at width 100, (5, 2) is pixel
  // 205, byte 820 of the pixels and byte 205 times the stride of the mask.
  const uint64 index = uint64{y} * snapshot.GetWidth() + x;
  const uint8* const mask = snapshot.GetMask();
  const uint32 stride = snapshot.GetMaskBytesPerPixel();
  ReadBlockBoxes(snapshot.GetPixels() + index * 4, count, path, boxes,
                 mask != nullptr ? mask + index * stride : nullptr, stride);
}

void ReadRowBoxes(const ZebBitmapData& snapshot, uint32 y, CodePath path, BlockBoxes* row) {
  const uint32 width = static_cast<uint32>(snapshot.GetWidth());
  for (uint32 x = 0; x < width; x += BlockBoxes::kRunPixels) {
    // The last run may be short: width 2500 gives runs of 1024, 1024 and 452 pixels, stored in
    // row[0] to row[2].
    ReadSnapshotBoxes(snapshot, x, y, std::min(BlockBoxes::kRunPixels, width - x), path,
                      row[x / BlockBoxes::kRunPixels]);
  }
}

uint32 BoxesMayImprove(const BlockBoxes& boxes, const std::array<int32, 3>& target, int32 best, CodePath path) {
  return path == CodePath::kAvx2 ? BoxesMayImproveAvx2(boxes, target, best) : BoxesMayImprovePortable(boxes, target, best);
}

}  // namespace tintoro
