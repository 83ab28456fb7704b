/*
 * Turns a point on a text line into a story index: 15 units from the left at width 6 is column 2.
 */
#include "host/app/page/PageObject.h"

#include <algorithm>
#include <cmath>

int32 CharIndexAt(const TextLine& line, const NxPoint& point) {
  if (!line.bounds.Contains(point) || line.end <= line.start) return -1;
  const NxReal column = std::floor((point.x - line.bounds.left) / kCharWidth);
  return line.start + static_cast<int32>(std::clamp<NxReal>(column, 0.0, line.end - line.start - 1));
}
