#pragma once
// Where a box sits inside a larger one: the nine places of a text in its rectangle and of a layout
// group's children in the group. Files name them "UpperLeft" ... "LowerRight".

#include "engine/assets/FieldReader.h"

namespace engine {

enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0 for the left column, 0.5 for the centre, 1 for the right.
constexpr float HorizontalFraction(Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 for the upper row, 0.5 for the middle, 1 for the lower one: measured downwards, the way
// layouts fill from the top.
constexpr float VerticalFraction(Alignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

template <>
struct EnumNames<Alignment> {
    static constexpr EnumName<Alignment> k_names[] = {
        {"UpperLeft", Alignment::UpperLeft},   {"UpperCenter", Alignment::UpperCenter},
        {"UpperRight", Alignment::UpperRight}, {"MiddleLeft", Alignment::MiddleLeft},
        {"MiddleCenter", Alignment::MiddleCenter}, {"MiddleRight", Alignment::MiddleRight},
        {"LowerLeft", Alignment::LowerLeft},   {"LowerCenter", Alignment::LowerCenter},
        {"LowerRight", Alignment::LowerRight},
    };
};

}  // namespace engine
