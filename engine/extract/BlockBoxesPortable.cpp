#include <algorithm>
#include <cstring>

#include "engine/extract/BlockBoxesKernels.h"

namespace tintoro {
namespace kernels {
namespace {

constexpr uint32 kBlock = BlockBoxes::kBlock;
constexpr uint32 kBlocks = BlockBoxes::kBlocks;

// A channel c under alpha A (1..255) composited over white, in exact
// integers: 255 - ceil((255 - c) * A / 255). Compositing in single precision
// gives this or one less; it falls as A rises and rises with c.
uint32 OverWhite(uint32 alpha, uint32 c) { return 255 - ((255 - c) * alpha + 254) / 255; }

// A block's box as packed dwords (byte 0: unusable, then red, green, blue),
// from the least and the greatest of each byte of its pixels other than the
// transparent ones. Where some are not opaque, a channel lies between its
// least byte under the greatest alpha (less one, for the rounding) and its
// greatest byte under the least alpha.
void BoxFromBytes(uint32 least, uint32 most, uint32& low, uint32& high) {
  const uint32 leastAlpha = least & 0xFF, mostAlpha = most & 0xFF;
  if (mostAlpha == 0) {
    low = high = 0xFFFFFFFFu;
  } else if (leastAlpha == 255) {
    low = least & ~0xFFu;
    high = most & ~0xFFu;
  } else {
    low = high = 0;
    for (int c = 1; c < 4; ++c) {
      const uint32 lowest = OverWhite(mostAlpha, least >> (8 * c) & 0xFF);
      low |= (lowest == 0 ? 0 : lowest - 1) << (8 * c);
      high |= OverWhite(leastAlpha, most >> (8 * c) & 0xFF) << (8 * c);
    }
  }
}

}  // namespace

// The box of block b of a run, as packed dwords.
void BoxAt(const uint8* pixels, uint32 count, uint32 b, uint32& low, uint32& high) {
  const uint32 first = b * kBlock;
  if (first >= count) {
    low = high = 0xFFFFFFFFu;
    return;
  }
  uint8 least[4] = {255, 255, 255, 255};
  uint8 most[4] = {0, 0, 0, 0};
  for (uint32 i = first; i < std::min(first + kBlock, count); ++i) {
    if (pixels[4 * i] == 0) continue;
    for (int k = 0; k < 4; ++k) {
      least[k] = std::min(least[k], pixels[4 * i + k]);
      most[k] = std::max(most[k], pixels[4 * i + k]);
    }
  }
  uint32 l, m;
  std::memcpy(&l, least, 4);
  std::memcpy(&m, most, 4);
  BoxFromBytes(l, m, low, high);
}

void ReadBlockBoxesPortable(const uint8* pixels, uint32 count, BlockBoxes& boxes) {
  for (uint32 b = 0; b < kBlocks; ++b) {
    uint32 low, high;
    BoxAt(pixels, count, b, low, high);
    boxes.unusable[b] = static_cast<uint8>(low);
    for (int c = 0; c < 3; ++c) {
      boxes.low[c][b] = static_cast<uint8>(low >> (8 * c + 8));
      boxes.high[c][b] = static_cast<uint8>(high >> (8 * c + 8));
    }
  }
}

uint32 BoxesMayImprovePortable(const BlockBoxes& boxes, const std::array<int32, 3>& target, int32 best) {
  uint32 bits = 0;
  for (uint32 b = 0; b < kBlocks; ++b) {
    if (boxes.unusable[b] != 0) continue;
    bits |= uint32{SquaredBoxGap(boxes.Low(b), boxes.High(b), target) < best} << b;
  }
  return bits;
}

void BoxBoundsPortable(const BlockBoxes& boxes, const std::array<int32, 3>& target, uint16* bounds) {
  for (uint32 b = 0; b < kBlocks; ++b) {
    const int32 d = SquaredBoxGap(boxes.Low(b), boxes.High(b), target);
    bounds[b] = boxes.unusable[b] != 0 ? kNoBound : static_cast<uint16>(std::min<int32>(d, kSaturatedBound));
  }
}

RunBox BoxOfRunPortable(const BlockBoxes& boxes) {
  RunBox box = {{255, 255, 255}, {0, 0, 0}};
  for (uint32 b = 0; b < kBlocks; ++b) {
    if (boxes.unusable[b] != 0) continue;
    for (int c = 0; c < 3; ++c) {
      box.low[c] = std::min(box.low[c], boxes.low[c][b]);
      box.high[c] = std::max(box.high[c], boxes.high[c][b]);
    }
  }
  return box;
}

// Bit b set where the mask bytes of block b are all 0. A visible block is
// mostly told by its first mask byte.
uint32 HiddenBlocksPortable(const uint8* mask, uint32 stride, uint32 count) {
  uint32 hidden = 0;
  for (uint32 b = 0; b * kBlock < count; ++b) {
    const uint32 end = std::min((b + 1) * kBlock, count);
    uint32 i = b * kBlock;
    while (i < end && mask[size_t{i} * stride] == 0) ++i;
    hidden |= uint32{i == end} << b;
  }
  return hidden;
}

}  // namespace kernels
}  // namespace tintoro
