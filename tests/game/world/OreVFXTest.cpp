// Ore glitter on the shipped first level: one effect per ore cell at its centre and none on other
// cells, removed with its own block only; a cell listed twice keeps a single effect, and a cell
// only glitters for the type it ended the generation with.

#include "game/support/LevelFixture.h"

#include "src/world/BlockLifeLayer.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/EnvironmentOreVFXManager.h"
#include "src/world/WallLayer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <optional>

namespace gametest {
namespace {

using engine::Vector2Int;
using Orvane::Environment::EnvironmentGenerator;
using Orvane::Environment::EnvironmentOreVFXManager;
using Orvane::Environment::WallType;

bool Glitters(WallType type) { return type == WallType::Diamond || type == WallType::Gold || type == WallType::Redstone; }

class OreVFXTest : public LevelTest {
protected:
    OreVFXTest() : LevelTest(GameAssets()) {}

    void SetUp() override {
        LevelTest::SetUp();
        m_environment = LoadLevel("Level_1").Environment();
        ASSERT_NE(m_environment, nullptr);
        m_ore = m_environment->OreVFXManager();
        ASSERT_NE(m_ore, nullptr);
    }

    const Orvane::Environment::WallLayer& Walls() const { return *m_environment->WallLayer(); }

    std::optional<Vector2Int> FirstCellOf(WallType type) const {
        for (int x = 0; x < Walls().Width(); ++x)
            for (int y = 0; y < Walls().Height(); ++y)
                if (Walls().GetWall(x, y) == type) return Vector2Int{x, y};
        return std::nullopt;
    }

    void Break(Vector2Int cell) {
        m_environment->BlockLifeLayer()->SetBlock(cell, 1);
        m_environment->DamageBlock(cell, 1);
    }

    size_t Effects() const { return m_ore->GetObject().ChildCount(); }

    EnvironmentGenerator* m_environment = nullptr;
    EnvironmentOreVFXManager* m_ore = nullptr;
};

TEST_F(OreVFXTest, EveryOreCellHasOneEffectAtItsCentreAndNoOtherCellHasOne) {
    size_t ores = 0;
    for (int x = 0; x < Walls().Width(); ++x) {
        for (int y = 0; y < Walls().Height(); ++y) {
            const engine::SceneObject* vfx = m_ore->VFXAt({x, y});
            if (!Glitters(Walls().GetWall(x, y))) {
                EXPECT_EQ(vfx, nullptr) << x << ", " << y;
                continue;
            }
            ++ores;
            ASSERT_NE(vfx, nullptr) << x << ", " << y;
            EXPECT_EQ(vfx->Parent(), &m_ore->GetObject());
            const engine::Vector3 p = vfx->GetTransform().Position();
            EXPECT_FLOAT_EQ(p.x, static_cast<float>(x) + 0.5f);
            EXPECT_FLOAT_EQ(p.y, static_cast<float>(y) + 0.5f);
        }
    }
    EXPECT_GT(ores, 0u);

    // The glitter keeps sparkling on its own.
    const std::optional<Vector2Int> diamond = FirstCellOf(WallType::Diamond);
    ASSERT_TRUE(diamond);
    Step(8);
    const auto* sparkle = m_ore->VFXAt(*diamond)->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_TRUE(sparkle->IsPlaying());
    EXPECT_GT(sparkle->ParticleCount(), 0);
    EXPECT_EQ(m_ore->VFXCount(), ores);
    // Cells listed under several types leave no effect behind without an entry.
    EXPECT_EQ(Effects(), ores);
}

TEST_F(OreVFXTest, BreakingAnOreRemovesOnlyItsOwnEffect) {
    const std::optional<Vector2Int> diamond = FirstCellOf(WallType::Diamond);
    ASSERT_TRUE(diamond);
    const size_t before = m_ore->VFXCount();

    // A neighbour without an effect of its own, turned into dirt.
    std::optional<Vector2Int> beside;
    for (Vector2Int step : Orvane::Environment::WallLayer::CardianalDirections)
        if (!beside && !m_ore->VFXAt(*diamond + step)) beside = *diamond + step;
    ASSERT_TRUE(beside);
    m_environment->WallLayer()->SetBlock(*beside, static_cast<uint8_t>(WallType::Dirt));
    Break(*beside);
    EXPECT_NE(m_ore->VFXAt(*diamond), nullptr);
    EXPECT_EQ(m_ore->VFXCount(), before);

    Break(*diamond);
    EXPECT_EQ(Walls().GetWall(*diamond), WallType::None);
    EXPECT_EQ(m_ore->VFXAt(*diamond), nullptr);
    EXPECT_EQ(m_ore->VFXCount(), before - 1);
    Step();
    EXPECT_EQ(Effects(), before - 1);
}

TEST_F(OreVFXTest, RemovingWhereNothingGlittersDoesNothing) {
    const size_t before = Effects();
    const std::optional<Vector2Int> diamond = FirstCellOf(WallType::Diamond);
    ASSERT_TRUE(diamond);
    m_ore->RemoveVFXAtPosition(*diamond);
    for (Vector2Int cell : {*diamond, Vector2Int{-5, -5}, Vector2Int{Walls().Width() + 3, 0}})
        EXPECT_NO_THROW(m_ore->RemoveVFXAtPosition(cell));
    Step();
    EXPECT_EQ(Effects(), before - 1);
    EXPECT_EQ(m_ore->VFXCount(), before - 1);
}

TEST_F(OreVFXTest, ACellListedTwiceKeepsOneEffectOfItsLastListing) {
    const size_t before = Effects();
    const Vector2Int cell{-3, -3};
    m_ore->AddOreVFX({{WallType::Dirt, {cell}}, {WallType::Diamond, {cell, cell}}, {WallType::Gold, {cell}}});
    ASSERT_NE(m_ore->VFXAt(cell), nullptr);
    EXPECT_EQ(m_ore->VFXAt(cell)->Name(), "GoldGlitter");
    Step();
    EXPECT_EQ(Effects(), before + 1);
    m_ore->RemoveVFXAtPosition(cell);
    Step();
    EXPECT_EQ(Effects(), before);
}

TEST_F(OreVFXTest, ACellGlittersOnlyForTheTypeItEndedWith) {
    // The wall layer keeps a cell in the list of every type it had; one that a later step turned
    // into something else is not an ore any more.
    const std::optional<Vector2Int> diamond = FirstCellOf(WallType::Diamond);
    ASSERT_TRUE(diamond);
    const size_t before = m_ore->VFXCount();
    m_ore->RemoveVFXAtPosition(*diamond);
    m_environment->WallLayer()->SetBlock(*diamond, static_cast<uint8_t>(WallType::None));

    m_ore->AddOreVFX(Walls());
    Step();
    EXPECT_EQ(m_ore->VFXAt(*diamond), nullptr);
    EXPECT_EQ(m_ore->VFXCount(), before - 1);
    EXPECT_EQ(Effects(), before - 1);
}

}  // namespace
}  // namespace gametest
