// The elevator of the shipped first level: its life from its data and the bought elevator life,
// its skin by life ratio (the bound is strict), the shake and flash of a hit, the killing hit that
// only ends the run, and the explosion that plays on real time while the game is paused. Also the
// data check of its life.

#include "game/support/LevelFixture.h"

#include "src/actors/Damageable.h"
#include "src/actors/DamageableMaterialInteraction.h"
#include "src/actors/Monster.h"
#include "src/core/CameraManager.h"
#include "src/data/ElevatorSO.h"
#include "src/defences/Elevator.h"
#include "src/progression/MetaUpgradeEnumList.h"
#include "src/progression/MetaUpgradeManager.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace gametest {
namespace {

using Orvane::Construction::Elevator::Elevator;
using Reason = Orvane::GameSceneManager::GameOverReason;

// Builds the sprite's name from the index, so Skin(2) asks for "sprites/defences#elevator_2". The
// tests compare the result with the renderer's sprite as shared pointers, so a check passes on the
// very same sprite object, not on equal pixels.
std::shared_ptr<const engine::Sprite> Skin(int index) {
    return engine::SpriteAssets::GetSprite("sprites/defences#elevator_" + std::to_string(index));
}

// A test calls Load first: m_root is null until then, and the helpers below read the elevator that
// Load returns.
class ElevatorTest : public LevelTest {
protected:
    ElevatorTest() : LevelTest(GameAssets()) {}


    // Loads Level_1 after buying `metaRows` shop rows and runs the first frames.
    Elevator& Load(int metaRows = 0) {
        // Bought before the scene loads, because the tests read the elevator's maximum life right
        // after Load and expect the purchases in it.
        for (int i = 0; i < metaRows; ++i) Save().IncMetaShopProgression();
        engine::SceneManager::LoadScene("Level_1");
        Step();
        m_root = Orvane::GameSceneManager::Instance();
        // Without the manager the test would crash on a null pointer. Throwing instead ends it
        // with the errors logged during the load, which usually tell why.
        if (!m_root) {
            std::string errors;
            for (const engine::LogLine& line : m_log.Lines())
                if (line.level == engine::LogLevel::Error) errors += "\n" + line.text;
            throw std::runtime_error("Level_1 did not load:" + errors);
        }
        // Both pointers are checked here once, since the tests dereference Damageable() without
        // looking.
        Elevator* elevator = m_root->Elevator();
        if (!elevator || !elevator->Damageable()) throw std::runtime_error("Level_1 has no elevator with a life");
        // The elevator alone: the bats of a nearby cave would fly at it and hit it.
        for (Orvane::Entity::Monster* m : engine::SceneManager::FindObjectsByType<Orvane::Entity::Monster>())
            m->GetObject().SetActive(false);
        return *elevator;
    }

    // Asks the renderer again at every call, so it gives the sprite of this moment. The renderer
    // must sit on the elevator's own object; the pointer is not checked.
    static const std::shared_ptr<const engine::Sprite>& Shown(const Elevator& e) {
        return e.GetObject().GetComponent<engine::SpriteRenderer>()->GetSprite();
    }
    static engine::Animator& AnimatorOf(const Elevator& e) { return *e.GetObject().GetComponent<engine::Animator>(); }
    // Gives the group names in the order of the recorder's list. The tests compare the whole list,
    // so an extra sound fails them as much as a lacking one.
    static std::vector<std::string> SoundsPlayed() {
        std::vector<std::string> out;
        for (const engine::PlayedSound& s : engine::Audio::Recorder()->Played()) out.push_back(s.group);
        return out;
    }

    // Set again by every Load. A loop that loads the level several times must not keep the pointer
    // from an earlier pass.
    Orvane::GameSceneManager* m_root = nullptr;
};

TEST_F(ElevatorTest, MaximumLifeIsTheDataLifePlusTheBoughtElevatorLife) {
    // Row 3 of the shipped shop buys 25 elevator life and row 12 another 50.
    for (const int rows : {0, 4, 13}) {
        SCOPED_TRACE(rows);
        // Purchases add up in the save: without the reset the third pass would stand at 4 + 13 =
        // 17 rows.
        Save().Reset();
        Elevator& elevator = Load(rows);
        // The base life is read from the shipped record, so a change of that number does not break
        // the test; only the bought amounts are fixed here.
        const auto data = engine::Assets::Load<ElevatorSO>("data/elevator/ElevatorData_Base");
        const float bought = m_root->MetaUpgradeManager()->GetValueForUpgrade(Orvane::MetaUpgradeEnumList::ElevatorHP);
        // Rows count from 0: four purchases reach row 3 and give 25, thirteen reach row 12 as well
        // and give 25 + 50 = 75.
        EXPECT_EQ(bought, rows == 0 ? 0.0f : rows == 4 ? 25.0f : 75.0f);
        EXPECT_FLOAT_EQ(elevator.Damageable()->MaxLife(), data->Life + bought);
        // The purchase raises the current life along with the maximum, so the run starts at ratio
        // 1 and with skin 0.
        EXPECT_FLOAT_EQ(elevator.Damageable()->Life(), data->Life + bought);
        EXPECT_EQ(Shown(elevator), Skin(0));
    }
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(ElevatorTest, SkinFollowsTheLifeRatioWithAStrictBound) {
    Elevator& elevator = Load();
    auto& life = *elevator.Damageable();
    const float max = life.MaxLife();
    struct Hit {
        float ratioAfter;
        int skin;
    };
    // Bounds 0.75, 0.5, 0.25, 0: a ratio equal to a bound shows the skin below it.
    for (const Hit& h : std::vector<Hit>{{0.8f, 0}, {0.75f, 1}, {0.6f, 1}, {0.5f, 2}, {0.25f, 3}, {0.01f, 3}}) {
        SCOPED_TRACE(h.ratioAfter);
        // Deals just what is needed to land on the wanted ratio. With a maximum of 100 the first
        // hits would be 20, then 5, then 15. The ratios must therefore go down through the list,
        // and they stop above 0 because a killing hit does not touch the skin.
        life.TakeDamage(life.Life() - h.ratioAfter * max, false);
        // Asserted before the skin is looked at: a skin says something about the bounds only if
        // the life really landed on the planned ratio.
        ASSERT_FLOAT_EQ(life.LifeRatio(), h.ratioAfter);
        EXPECT_EQ(Shown(elevator), Skin(h.skin));
    }
}

TEST_F(ElevatorTest, AHitShakesAndFlashesTheElevator) {
    Elevator& elevator = Load();
    // Drops what the level played while loading, so the list below holds the sound of this hit
    // alone.
    engine::Audio::Recorder()->ClearPlayed();
    elevator.Damageable()->TakeDamage(10.0f, false);

    auto* flash = elevator.GetObject().GetComponent<Orvane::DamageableMaterialInteraction>();
    // Read before any frame has run: the flash and the sound come from the TakeDamage call itself,
    // while the shake needs the animator's next frame.
    EXPECT_FLOAT_EQ(flash->Material()->GetFloat(engine::Material::k_isHit), 1.0f);
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"SFX_Elevator_Hit"});
    Step();
    EXPECT_TRUE(AnimatorOf(elevator).IsInState("Shake"));
    // Enough frames for the shake and the flash to run out by themselves; nothing in the test
    // resets them.
    Step(4);
    EXPECT_TRUE(AnimatorOf(elevator).IsInState("Idle"));
    EXPECT_FLOAT_EQ(flash->Material()->GetFloat(engine::Material::k_isHit), 0.0f);
    EXPECT_FALSE(m_root->HasRunEnded());
}

TEST_F(ElevatorTest, WithNoSkinBelowTheRatioTheCurrentSpriteStays) {
    Elevator& elevator = Load();
    // One bound only, 0.5. The hit to ratio 0.75 is above it and picks its skin.
    elevator.SetElevatorSkins({{0.5f, Skin(2)}});
    auto& life = *elevator.Damageable();
    life.TakeDamage(life.MaxLife() * 0.25f, false);
    EXPECT_EQ(Shown(elevator), Skin(2));
    life.TakeDamage(life.MaxLife() * 0.5f, false);  // ratio 0.25: no bound below it
    EXPECT_EQ(Shown(elevator), Skin(2));
    // An empty list is allowed: the next hit finds no bound and leaves the sprite as it is.
    elevator.SetElevatorSkins({});
    life.TakeDamage(1.0f, false);
    EXPECT_EQ(Shown(elevator), Skin(2));
}

TEST_F(ElevatorTest, TheKillingHitEndsTheRunAndTheExplosionPlaysWhilePaused) {
    Elevator& elevator = Load();
    auto& life = *elevator.Damageable();
    // A hit the elevator survives, to ratio 0.9, which still shows skin 0. The animator has then
    // been through a shake and back, so what is checked after the next hit belongs to that one.
    life.TakeDamage(life.MaxLife() * 0.1f, false);
    Step(5);  // the shake of that hit is over
    ASSERT_TRUE(AnimatorOf(elevator).IsInState("Idle"));
    engine::Audio::Recorder()->ClearPlayed();

    // A full maximum against the 90 % that is left, so the life is overshot rather than met
    // exactly.
    life.TakeDamage(life.MaxLife(), false);

    // No frame has run since the hit: the end of the run, the pause, the camera's start and the
    // sound all happen inside TakeDamage.
    EXPECT_TRUE(m_root->HasRunEnded());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(m_root->CameraManager()->IsTravellingToElevator());
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"SFX_Elevator_Destroy"});
    // The trigger is read rather than the state, because the animator would change state only in
    // its next frame.
    EXPECT_FALSE(AnimatorOf(elevator).IsTriggerSet(Elevator::k_shakeTrigger)) << "the killing hit does not shake";
    EXPECT_EQ(Shown(elevator), Skin(0)) << "the killing hit does not change the skin";
    EXPECT_FALSE(elevator.HasExploded());

    // The camera's travel, then the explosion, run on real time.
    int frames = 0;
    while (!elevator.HasExploded() && frames < 40) Step(), ++frames;
    // The loop above gives up after 40 frames, so a camera that never arrives fails here instead
    // of hanging the test.
    ASSERT_TRUE(elevator.HasExploded()) << "the camera never reached the elevator";
    // With the time scale at 0 an animator on scaled time would stand still and the wreck would
    // never appear.
    EXPECT_EQ(AnimatorOf(elevator).UpdateMode(), engine::AnimatorUpdateMode::UnscaledTime);
    EXPECT_FALSE(elevator.IsWreck());
    Step();
    EXPECT_TRUE(AnimatorOf(elevator).IsInState("Explose"));
    EXPECT_EQ(Shown(elevator), Skin(0));
    Step(3);  // the wreck appears 0.6 s into the explosion
    EXPECT_TRUE(elevator.IsWreck());
    EXPECT_EQ(Shown(elevator), engine::SpriteAssets::GetSprite("sprites/defences#elevator_wreck"));
    // Still paused, so the progress since the hit cannot have come from game time.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);

    // A dead elevator takes no more hits.
    engine::Audio::Recorder()->ClearPlayed();
    life.TakeDamage(5.0f, false);
    EXPECT_TRUE(SoundsPlayed().empty());
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST(ElevatorSOTest, ALifeOfZeroOrLessIsRefusedAtLoad) {
    // Declared before the engine, so it is destroyed after it and the folder is still there while
    // the engine shuts down.
    TempFolder assets;
    std::filesystem::create_directories(assets.Path() / "config");
    std::filesystem::create_directories(assets.Path() / "data");
    std::filesystem::copy_file(std::filesystem::path(GameAssets()) / "config" / "layers.json",
                               assets.Path() / "config" / "layers.json");
    // The empty third entry writes a record with no Life at all. It must be refused in the same
    // words as 0 and -5, rather than load with a default.
    const std::vector<std::string> bad = {R"("Life": 0)", R"("Life": -5)", ""};
    for (size_t i = 0; i < bad.size(); ++i)
        std::ofstream(assets.Path() / "data" / ("bad" + std::to_string(i) + ".json"))
            << R"({ "kind": "record", "type": "ElevatorSO", "fields": { )" << bad[i] << " } }";
    std::ofstream(assets.Path() / "data" / "good.json")
        << R"({ "kind": "record", "type": "ElevatorSO", "fields": { "Life": 0.5 } })";

    engine::EngineOptions options = engine::HeadlessOptions(assets.Path().string());
    // The records name their type as text, "ElevatorSO", so the game's types have to be registered
    // before one can load.
    options.registerGame = Orvane::RegisterGame;
    const std::unique_ptr<engine::Engine> owner = engine::CreateEngine(options);
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(bad[i]);
        try {
            engine::Assets::Load<ElevatorSO>("data/bad" + std::to_string(i));
            // Records the failure without leaving the test, so the remaining bad records are still
            // tried.
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& e) {
            // The error must lead an author of data to the place: the file, the field and the rule
            // that was broken are checked one by one.
            EXPECT_NE(e.File().find("bad" + std::to_string(i) + ".json"), std::string::npos);
            EXPECT_NE(e.Field().find("Life"), std::string::npos);
            EXPECT_NE(e.Fault().find("above 0"), std::string::npos);
        }
    }
    // A life below 1 is accepted, which shows that the limit is 0 itself and not the first whole
    // number.
    EXPECT_FLOAT_EQ(engine::Assets::Load<ElevatorSO>("data/good")->Life, 0.5f);
}

}  // namespace
}  // namespace gametest
