// The kernels of PixelRunReader: the portable ones (PixelRunPortable.cpp) and
// the AVX2 ones (PixelRunAvx2.cpp, callable only where the processor has
// AVX2), which give the same columns. Internal to the extractor.
#pragma once

#include "engine/extract/PixelRun.h"

namespace tintoro {
namespace kernels {

// Four-byte pixels (alpha, red, green, blue) of run.count pixels into the
// run's columns and bounds; translucent tells whether any alpha lies
// between 0 and 255.
void SplitPortable(const uint8* pixels, PixelRun& run, bool& translucent);
void SplitAvx2(const uint8* pixels, PixelRun& run, bool& translucent);
// SplitAvx2 and CompositeAvx2 in one pass.
void SplitCompositeAvx2(const uint8* pixels, PixelRun& run, bool& translucent);

// Composites the split columns over white as ZebBitmapData::Composite does,
// and sets the bounds of the usable pixels.
void CompositePortable(PixelRun& run);
void CompositeAvx2(PixelRun& run);

// Marks masked pixels (mask bytes at stride) unusable; returns whether any
// pixel stays usable.
bool ApplyMask(const uint8* __restrict mask, uint32 stride, PixelRun& __restrict run);

// Whether 128 bytes at a equal those at b.
bool Same128(const uint8* a, const uint8* b);

}  // namespace kernels
}  // namespace tintoro
