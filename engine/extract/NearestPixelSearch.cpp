#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "engine/extract/ExtractionSteps.h"
#include "engine/extract/PixelRowReader.h"

namespace tintoro {
namespace {

constexpr int32 kUnusable = std::numeric_limits<int32>::max();
constexpr int32 kCloseEnough = 12;

int32 SquaredDistance(uint32 pixel, const std::array<int32, 3>& t) {
  const int32 dr = static_cast<int32>((pixel >> 16) & 0xFF) - t[0];
  const int32 dg = static_cast<int32>((pixel >> 8) & 0xFF) - t[1];
  const int32 db = static_cast<int32>(pixel & 0xFF) - t[2];
  return dr * dr + dg * dg + db * db;
}

// The smallest squared distance in a run; unusable pixels count as kUnusable.
// A plain loop over the whole run, which the compiler turns into vector code.
int32 RunMinimum(const uint32* run, uint32 n, const std::array<int32, 3>& t) {
  int32 best = kUnusable;
  for (uint32 i = 0; i < n; ++i) {
    const int32 d = (run[i] >> 24) == 0 ? kUnusable : SquaredDistance(run[i], t);
    best = std::min(best, d);
  }
  return best;
}

struct Search {
  std::array<int32, 3> target;
  int32 best = kUnusable;
  SamplePoint point{0, 0};
  bool done = false;
};

}  // namespace

void FindNearestPixels(const BitmapData& bitmap, const std::vector<std::array<int32, 3>>& targets,
                       std::vector<SamplePoint>& points) {
  // Equal targets have equal answers: search each distinct one once.
  std::vector<Search> searches;
  std::vector<std::size_t> searchOf(targets.size());
  for (std::size_t i = 0; i < targets.size(); ++i) {
    std::size_t s = 0;
    while (s < searches.size() && searches[s].target != targets[i]) ++s;
    if (s == searches.size()) searches.push_back(Search{targets[i]});
    searchOf[i] = s;
  }

  const PixelRowReader reader(bitmap);
  const uint32 width = static_cast<uint32>(bitmap.GetWidth());
  const uint32 height = static_cast<uint32>(bitmap.GetHeight());
  uint32 run[PixelRowReader::kRun];
  std::size_t open = searches.size();
  for (uint32 y = 0; y < height && open > 0; ++y) {
    for (uint32 x = 0; x < width && open > 0; x += PixelRowReader::kRun) {
      const uint32 n = std::min(PixelRowReader::kRun, width - x);
      reader.Read(x, y, n, run);
      for (Search& s : searches) {
        if (s.done) continue;
        const int32 least = RunMinimum(run, n, s.target);
        if (least >= s.best) continue;
        // In row order the search would stop at the first pixel close
        // enough, or else keep the first pixel of the least distance.
        const int32 wanted = least <= kCloseEnough ? kCloseEnough : least;
        uint32 i = 0;
        while ((run[i] >> 24) == 0 || SquaredDistance(run[i], s.target) > wanted) ++i;
        s.best = least <= kCloseEnough ? SquaredDistance(run[i], s.target) : least;
        s.point = {x + i, y};
        if (least <= kCloseEnough) {
          s.done = true;
          --open;
        }
      }
    }
  }
  points.clear();
  for (std::size_t i = 0; i < targets.size(); ++i) points.push_back(searches[searchOf[i]].point);
}

}  // namespace tintoro
