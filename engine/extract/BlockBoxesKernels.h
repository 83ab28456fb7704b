// The kernels of the block boxes: the portable ones (BlockBoxesPortable.cpp)
// and the AVX2 ones (BlockBoxesAvx2.cpp, callable only where the processor
// has AVX2), which give the same boxes and bounds. Internal to the
// extractor; BlockBoxes.h says what each computes.
#pragma once

#include <array>

#include "engine/extract/BlockBoxes.h"

namespace tintoro {
namespace kernels {

// The box of block b of a run of count pixels, as packed dwords (byte 0:
// unusable, then red, green, blue).
void BoxAt(const uint8* pixels, uint32 count, uint32 b, uint32& low, uint32& high);

// Bit b set where the mask bytes (at stride) of block b are all 0.
uint32 HiddenBlocksPortable(const uint8* mask, uint32 stride, uint32 count);

// ReadBlockBoxes without a mask; the AVX2 one folds a mask of one byte per
// pixel (or nil) with the pixels.
void ReadBlockBoxesPortable(const uint8* pixels, uint32 count, BlockBoxes& boxes);
void ReadBlockBoxesAvx2(const uint8* pixels, uint32 count, const uint8* mask, BlockBoxes& boxes);

uint32 BoxesMayImprovePortable(const BlockBoxes& boxes, const std::array<int32, 3>& target, int32 best);
uint32 BoxesMayImproveAvx2(const BlockBoxes& boxes, const std::array<int32, 3>& target, int32 best);

void BoxBoundsPortable(const BlockBoxes& boxes, const std::array<int32, 3>& target, uint16* bounds);
void BoxBoundsAvx2(const BlockBoxes& boxes, const std::array<int32, 3>& target, uint16* bounds);

RunBox BoxOfRunPortable(const BlockBoxes& boxes);
RunBox BoxOfRunAvx2(const BlockBoxes& boxes);

}  // namespace kernels
}  // namespace tintoro
