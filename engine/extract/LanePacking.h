// kPackLanes: for each mask of four 32-bit lanes, the byte shuffle that
// moves the lanes whose bits are set to the front, in order, for loops that
// append the positions of chosen lanes without branches.
#pragma once

#include "host/sdk/NxTypes.h"

namespace tintoro {

#define TINTORO_LANE(i) uint8(4 * (i)), uint8(4 * (i) + 1), uint8(4 * (i) + 2), uint8(4 * (i) + 3)
alignas(16) inline constexpr uint8 kPackLanes[16][16] = {
    {TINTORO_LANE(0), TINTORO_LANE(1), TINTORO_LANE(2), TINTORO_LANE(3)},  // 0000
    {TINTORO_LANE(0), TINTORO_LANE(1), TINTORO_LANE(2), TINTORO_LANE(3)},  // 0001
    {TINTORO_LANE(1), TINTORO_LANE(0), TINTORO_LANE(2), TINTORO_LANE(3)},  // 0010
    {TINTORO_LANE(0), TINTORO_LANE(1), TINTORO_LANE(2), TINTORO_LANE(3)},  // 0011
    {TINTORO_LANE(2), TINTORO_LANE(0), TINTORO_LANE(1), TINTORO_LANE(3)},  // 0100
    {TINTORO_LANE(0), TINTORO_LANE(2), TINTORO_LANE(1), TINTORO_LANE(3)},  // 0101
    {TINTORO_LANE(1), TINTORO_LANE(2), TINTORO_LANE(0), TINTORO_LANE(3)},  // 0110
    {TINTORO_LANE(0), TINTORO_LANE(1), TINTORO_LANE(2), TINTORO_LANE(3)},  // 0111
    {TINTORO_LANE(3), TINTORO_LANE(0), TINTORO_LANE(1), TINTORO_LANE(2)},  // 1000
    {TINTORO_LANE(0), TINTORO_LANE(3), TINTORO_LANE(1), TINTORO_LANE(2)},  // 1001
    {TINTORO_LANE(1), TINTORO_LANE(3), TINTORO_LANE(0), TINTORO_LANE(2)},  // 1010
    {TINTORO_LANE(0), TINTORO_LANE(1), TINTORO_LANE(3), TINTORO_LANE(2)},  // 1011
    {TINTORO_LANE(2), TINTORO_LANE(3), TINTORO_LANE(0), TINTORO_LANE(1)},  // 1100
    {TINTORO_LANE(0), TINTORO_LANE(2), TINTORO_LANE(3), TINTORO_LANE(1)},  // 1101
    {TINTORO_LANE(1), TINTORO_LANE(2), TINTORO_LANE(3), TINTORO_LANE(0)},  // 1110
    {TINTORO_LANE(0), TINTORO_LANE(1), TINTORO_LANE(2), TINTORO_LANE(3)},  // 1111
};
#undef TINTORO_LANE

}  // namespace tintoro
