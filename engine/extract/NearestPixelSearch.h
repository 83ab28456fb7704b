// tintoro::NearestPixelSearch: the extractor's last step, for each target
// colour the bitmap's pixel nearest to it.
//
// Find gives, for each target (red, green, blue from 0 to 255), the first
// pixel in row order at squared distance 12 or less, else the first closest
// one; (0, 0) when the bitmap has no usable pixel. The bitmap is read once
// for all targets. The search keeps the buffers of its search by block
// bounds from call to call (those of pictures beyond 8M pixels are freed
// after the call). One object per thread; the extractor owns one.
#pragma once

#include <array>
#include <vector>

#include "engine/extract/BlockBoxes.h"
#include "engine/extract/CodePath.h"
#include "engine/extract/ExtractionSteps.h"

namespace tintoro {

// What the search by bounds fills each call: the boxes it reads (of every
// row, and of a sample of rows), the box of each run, the bounds of every
// block against one target and the runs that hold a hopeful block.
struct BoundSearchBuffers {
  std::vector<BlockBoxes> allBoxes, sampleBoxes;
  std::vector<RunBox> runBoxes;
  std::vector<uint16> bounds;
  std::vector<uint32> live;
};

class NearestPixelSearch {
 public:
  // path: the kernels to run (kPortable where the processor lacks AVX2).
  explicit NearestPixelSearch(CodePath path);
  NearestPixelSearch(const NearestPixelSearch&) = delete;
  NearestPixelSearch& operator=(const NearestPixelSearch&) = delete;

  // boxes, where given and not empty, are those the histogram pass made of
  // the same pixels.
  void Find(const BitmapData& bitmap, const std::vector<std::array<int32, 3>>& targets,
            std::vector<SamplePoint>& points, const SnapshotBoxes* boxes = nullptr);

  // Takes the storage of boxes no longer needed (those the histogram pass
  // made) for the boxes later calls read, where it is larger than the one
  // held and small enough to keep.
  void KeepBoxStorage(std::vector<BlockBoxes>&& storage);

 private:
  const CodePath path_;
  BoundSearchBuffers buffers_;
};

}  // namespace tintoro
