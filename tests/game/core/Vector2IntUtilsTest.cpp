/*
 * Checks how a world position becomes a grid cell: x and y are floored, z plays no part, and
 * values outside the int range are clamped. A table of named cases feeds the position overload
 * through one parameterised test. A separate test covers the overload that takes a transform,
 * using a child under a moved parent.
 */
#include "src/core/Vector2IntUtils.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

using engine::Vector2Int;
using engine::Vector3;
using Orvane::Utils::Vector2IntUtils;

constexpr float k_nan = std::numeric_limits<float>::quiet_NaN();

struct CellCase {
    std::string name;
    Vector3 position;
    Vector2Int cell;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class Vector2IntUtilsCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(Vector2IntUtilsCell, FloorsTowardsNegativeInfinity) {
    const CellCase& c = GetParam();
    EXPECT_EQ(Vector2IntUtils::GetPositionVector2Int(c.position), c.cell);
}

// Flooring and truncation differ only below zero: -0.5 gives -1 where a plain cast would give 0,
// while an exact -1.0 stays -1. In the far cases 3e9 exceeds the int32 maximum of 2147483647, and
// NaN is expected as the minimum.
INSTANTIATE_TEST_SUITE_P(
    Positions, Vector2IntUtilsCell,
    ::testing::Values(CellCase{"NegativeHalf", {-0.5f, 2.9f, 0}, {-1, 2}},
                      CellCase{"NegativeZero", {3.0f, -0.0f, 0}, {3, 0}},
                      CellCase{"TinyNegative", {-1e-6f, -1.0f, 7}, {-1, -1}},
                      CellCase{"JustBelowOne", {0.999f, 1.0f, 0}, {0, 1}},
                      // Beyond the int range the cell saturates rather than wrapping.
                      CellCase{"FarAndNaN", {3e9f, k_nan, 0},
                               {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}},
                      CellCase{"FarNegative", {-3e9f, 0, 0}, {std::numeric_limits<int32_t>::min(), 0}}),
    [](const auto& info) { return info.param.name; });

TEST(Vector2IntUtilsTransform, UsesTheWorldPosition) {
    auto parent = engine::SceneObject::CreateDetached("parent");
    parent->GetTransform().SetLocalPosition({-1, 2, 0});
    engine::SceneObject& child = parent->CreateChild("child");
    child.GetTransform().SetLocalPosition({0.5f, 0.9f, 0});
    // The world position is (-1 + 0.5, 2 + 0.9) = (-0.5, 2.9), hence cell (-1, 2); the local
    // position alone would give (0, 0).
    EXPECT_EQ(Vector2IntUtils::GetPositionVector2Int(child.GetTransform()), (Vector2Int{-1, 2}));
}

}  // namespace
