#pragma once
// The one random generator of the game. Its draws are defined here (not by the standard library's
// distributions) so that a seed gives the same sequence on every platform.

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class Random {
public:
    // Seeds the process-wide generator.
    static void InitState(uint64_t seed);
    // Integer in [min, max); returns min when max <= min.
    static int32_t Range(int32_t min, int32_t max);
    // Float in [min, max], both ends possible.
    static float Range(float min, float max);
    // Float in [0, 1], both ends possible.
    static float Value();
    // Uniform point in the unit disc.
    static Vector2 InsideUnitCircle();
    // Raw 32-bit draw.
    static uint32_t NextUInt();
};

}  // namespace engine
