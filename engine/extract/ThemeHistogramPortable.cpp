/*
 * Bins a decoded run pixel by pixel in scalar code and counts the codes block by block.
 */
#include "engine/extract/ThemeHistogramKernels.h"

namespace tintoro {
namespace kernels {

void BinRunPortable(const PixelRun& run, const ThemeBins& bins, RunCodes& out) {
  std::fill(std::begin(out.marked), std::end(out.marked), 0);
  out.uniform = 0;
  for (uint32 i = 0; i < run.padded; ++i) {
    const uint32 rgb = uint32{run.red[i]} << 16 | uint32{run.green[i]} << 8 | run.blue[i];
    if (run.unusable[i] != 0) {
      out.code[i] = kSpare;
    } else if (rgb == 0) {
      out.code[i] = kBlackCode;
      out.Mark(i);
    } else {
      out.code[i] = bins.BinOfRGB(rgb);
    }
  }
}

// Counting goes by whole blocks, so padded has to be a multiple of 32: 40 would also count codes
// 40 to 63.
void CountCodesPortable(const RunCodes& codes, uint32 padded, Counter* counts) {
  for (uint32 block = 0; block < padded; block += RunCodes::kBlock) CountBlock(codes, block, counts);
}

}  // namespace kernels
}  // namespace tintoro
