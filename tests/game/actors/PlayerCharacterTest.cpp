// The miner on the shipped first level: life and speed from its data, the shop and the upgrade
// lists; monster hits with the warning pulse and reflection; death; berserk mode; walking with the
// movement action; the return to the spawn point when an invasion starts.

#include "game/support/LevelFixture.h"

#include "src/actors/BerserkMode.h"
#include "src/actors/Damageable.h"
#include "src/actors/DirtStack.h"
#include "src/actors/PlayerCharacter.h"
#include "src/actors/PlayerController.h"
#include "src/core/PhaseManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeList.h"
#include "src/save/EncryptionKeyUtility.h"
#include "src/save/SaveUtility.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Haptics.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace gametest {
namespace {

using Orvane::Entity::Entity;
using Orvane::Entity::Player::PlayerCharacter;
using Orvane::Entity::Player::PlayerController;
using Orvane::Upgrade::PlayerUpgradeEnumList;

// Records the hits it receives; stands for a monster touching the miner.
class HitRecorder : public Entity {
public:
    std::vector<float> Damages;
    std::vector<Entity*> Instigators;

    void TakeDamage(float damage, Entity* instigator, engine::Vector2, float, ElementsPtr) override {
        Damages.push_back(damage);
        Instigators.push_back(instigator);
    }

protected:
    void Entity_LifeReachedZero() override {}
    void Entity_HealAction() override {}
};

class Miner : public LevelTest {
protected:
    Miner() : LevelTest(GameAssets()) {}

    // The base set-up runs first because the haptics backend is fetched after it. The cast is
    // unchecked: it relies on the fixture running with the null backend, whose list of played
    // pulses the tests read.
    void SetUp() override {
        LevelTest::SetUp();
        m_haptics = static_cast<engine::NullHapticsBackend*>(&engine::Haptics::Backend());
    }

    // The saved progress with the first `rows` shop rows bought (the shipped shop: row 0 is
    // PlayerHP +10, row 4 StartWithBlocks +5, row 5 PlayerSpeed +0.25).
    void BuyShopRows(int rows) {
        const auto key = SaveSensitive::EncryptionKeyUtility::DeriveKey();
        ASSERT_TRUE(key);
        ASSERT_TRUE(SaveSensitive::SaveUtility::Save({0, 0, rows}, *key));
        // Drops the progress held until now, so that what was just written is what counts. The
        // tests buy first and call Load() afterwards, since the miner's figures are read right
        // after loading.
        Save().Reset();
    }

    // Fills m_root, which List() and the tests dereference, so it has to run before them. A
    // missing miner throws because gtest's fatal assertions work only in functions that return
    // void.
    PlayerCharacter& Load() {
        m_root = &LoadLevel("Level_1");
        PlayerCharacter* miner = m_root->Player();
        if (!miner) throw std::runtime_error("no miner");
        return *miner;
    }

    PlayerController& ControllerOf(PlayerCharacter& miner) { return *dynamic_cast<PlayerController*>(miner.Controller()); }
    Orvane::Upgrade::UpgradeList& List(PlayerUpgradeEnumList kind) {
        return *m_root->PlayerUpgradeManager()->GetUpgradeList(kind);
    }
    // Searches everything recorded since the last ClearPlayed(), so a check that a sound was not
    // played should start from a cleared record.
    static bool Played(const char* group) {
        const auto& played = engine::Audio::Recorder()->Played();
        return std::any_of(played.begin(), played.end(), [&](const engine::PlayedSound& s) { return s.group == group; });
    }

    Orvane::GameSceneManager* m_root = nullptr;
    engine::NullHapticsBackend* m_haptics = nullptr;
};

// rowsBought counts rows from the top of the shop, so a larger case includes the purchases of the
// smaller ones: 6 rows cover rows 0 to 5 and give 100 + 10 life, 4 + 0.25 speed and 5 blocks.
struct MetaCase {
    int rowsBought;
    float maxLife;
    float speed;
    int startBlocks;
};

void PrintTo(const MetaCase& c, std::ostream* os) { *os << c.rowsBought << " shop rows bought"; }

class MinerMeta : public Miner, public ::testing::WithParamInterface<MetaCase> {};

TEST_P(MinerMeta, LifeSpeedAndBlocksFromDataAndShop) {
    BuyShopRows(GetParam().rowsBought);
    PlayerCharacter& miner = Load();
    EXPECT_EQ(miner.Damageable()->MaxLife(), GetParam().maxLife);
    EXPECT_EQ(miner.Damageable()->Life(), GetParam().maxLife);
    EXPECT_FLOAT_EQ(ControllerOf(miner).MovementSpeed(), GetParam().speed);
    EXPECT_EQ(ControllerOf(miner).CurrentSpeedMultiplier(), 1.0f);
    EXPECT_EQ(miner.DirtStack()->StackSize(), GetParam().startBlocks);
    EXPECT_TRUE(ControllerOf(miner).CollideWithWalls());
    EXPECT_FLOAT_EQ(ControllerOf(miner).DistanceFromWall(), 0.3f);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

// Data: life 100, speed 4.
INSTANTIATE_TEST_SUITE_P(Shop, MinerMeta,
                         ::testing::Values(MetaCase{0, 100.0f, 4.0f, 0}, MetaCase{1, 110.0f, 4.0f, 0},
                                           MetaCase{6, 110.0f, 4.25f, 5}),
                         [](const ::testing::TestParamInfo<MetaCase>& info) {
                             return "RowsBought" + testsupport::NumberName(info.param.rowsBought);
                         });

// Half the life is taken first, so that the ratio of 0.5 can be followed through both upgrades: 55
// of 110, then 60.5 of 121, then 74.25 of 148.5.
TEST_F(Miner, HpLevelsAddPercentagesOfTheBaseAndKeepTheRatio) {
    BuyShopRows(1);  // B = 110
    PlayerCharacter& miner = Load();
    miner.Damageable()->TakeDamage(55.0f, true);

    List(PlayerUpgradeEnumList::Player_HP_Common).Upgrade();  // +10 %
    EXPECT_FLOAT_EQ(miner.Damageable()->MaxLife(), 121.0f);
    EXPECT_FLOAT_EQ(miner.Damageable()->Life(), 60.5f);

    List(PlayerUpgradeEnumList::Player_HP_Rare).Upgrade();  // +25 %, a second term of the same base
    // The sum is 148.5. Percentages applied on top of each other would give 121 x 1.25 = 151.25,
    // so this line tells the two rules apart.
    EXPECT_FLOAT_EQ(miner.Damageable()->MaxLife(), 110.0f + 11.0f + 27.5f);
    EXPECT_FLOAT_EQ(miner.Damageable()->LifeRatio(), 0.5f);
}

// Three hits of 8 take the life from 100 to 76, so reflection does not lessen what the miner
// takes, and each hit pulses the warning, with or without an instigator. Only the second reaches
// the monster, with 50 % of 8 = 4.
TEST_F(Miner, HitPulsesWarningAndReflectsItsShare) {
    PlayerCharacter& miner = Load();
    auto& monster = m_root->GetObject().GetScene()->CreateObject("Monster").AddComponent<HitRecorder>();

    miner.TakeDamage(8.0f, &monster, {}, 0.0f, nullptr);  // no reflect level yet
    EXPECT_TRUE(monster.Damages.empty());

    List(PlayerUpgradeEnumList::Player_HP_Epic).Upgrade();
    List(PlayerUpgradeEnumList::Player_HP_Epic).Upgrade();  // 50 %
    EXPECT_EQ(miner.ReflectedDamagePercentage(), 50.0f);
    miner.TakeDamage(8.0f, &monster, {}, 0.0f, nullptr);
    miner.TakeDamage(8.0f, static_cast<Entity*>(nullptr), {}, 0.0f, nullptr);  // no one to reflect to

    EXPECT_EQ(monster.Damages, std::vector<float>{4.0f});
    EXPECT_EQ(monster.Instigators, std::vector<Entity*>{&miner});
    EXPECT_EQ(miner.Damageable()->Life(), 76.0f);
    EXPECT_EQ(std::count(m_haptics->Played().begin(), m_haptics->Played().end(), engine::HapticKind::WARNING), 3);
}

// The sprite is flipped and berserk started before the hit so that the checks can tell a change
// from a value that was there all along: death must clear the flip, and a berserk time above zero
// must stand still.
TEST_F(Miner, DeathPlaysDieOnRealTimeStopsTheMinerAndEndsTheRun) {
    PlayerCharacter& miner = Load();
    miner.Sprite()->SetFlipX(true);
    miner.BerserkMode()->AddTime();
    auto* animator = miner.GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(animator, nullptr);
    ASSERT_EQ(animator->UpdateMode(), engine::AnimatorUpdateMode::Normal);

    miner.TakeDamage(500.0f, static_cast<Entity*>(nullptr), {}, 0.0f, nullptr);
    EXPECT_TRUE(miner.IsDead());
    EXPECT_FALSE(miner.Sprite()->FlipX());
    // An animator on normal time would stand still in the pause and not get to "Die".
    EXPECT_EQ(animator->UpdateMode(), engine::AnimatorUpdateMode::UnscaledTime);
    EXPECT_TRUE(m_root->HasRunEnded());

    // The run's end pauses the game; the animation still reaches "Die", the berserk time stays.
    const float berserkLeft = miner.BerserkMode()->TimeLeft();
    Step(2);
    EXPECT_EQ(animator->CurrentStateName(), "Die");
    EXPECT_EQ(miner.BerserkMode()->TimeLeft(), berserkLeft);

    // Later hits still pulse but change nothing.
    m_haptics->Clear();
    miner.TakeDamage(5.0f, static_cast<Entity*>(nullptr), {}, 0.0f, nullptr);
    EXPECT_EQ(m_haptics->Played(), std::vector<engine::HapticKind>{engine::HapticKind::WARNING});
    // Life stops at zero: the hit of 500 on 100 life does not leave -400, and the later 5 takes
    // nothing more off.
    EXPECT_EQ(miner.Damageable()->Life(), 0.0f);
}

TEST_F(Miner, BerserkStartsOnceLastsPerBlockAndSpeedsTheMiner) {
    PlayerCharacter& miner = Load();
    PlayerController& controller = ControllerOf(miner);
    auto& berserk = *miner.BerserkMode();
    int started = 0;
    int ended = 0;
    auto s1 = berserk.BerserkModeStarted.Subscribe([&](const auto&) { ++started; });
    auto s2 = berserk.BerserkModeEnded.Subscribe([&] { ++ended; });
    engine::SceneObject* vfx = miner.GetObject().FindChild("BerserkVFX");
    ASSERT_NE(vfx, nullptr);
    EXPECT_FALSE(vfx->ActiveSelf());

    List(PlayerUpgradeEnumList::Player_MoveSpeed).Upgrade();  // x1.1
    berserk.AddTime();
    berserk.AddTime();  // 5 s each
    EXPECT_EQ(started, 1);
    EXPECT_EQ(berserk.TimeLeft(), 10.0f);
    EXPECT_TRUE(vfx->ActiveSelf());
    EXPECT_TRUE(Played("SFX_Player_Berserk"));
    // The upgrade and berserk factors multiply, 1.1 x 1.5 = 1.65; when berserk ends, the upgrade's
    // 1.1 must be left.
    EXPECT_FLOAT_EQ(controller.CurrentSpeedMultiplier(), 1.1f * 1.5f);

    // A step is 0.25 s, a value a float holds exactly, so 39 steps leave precisely 0.25 s and the
    // fortieth brings the time to zero; that is why TimeLeft() can be compared exactly.
    Step(39);  // 9.75 s
    EXPECT_EQ(ended, 0);
    Step();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(berserk.TimeLeft(), 0.0f);
    EXPECT_FALSE(vfx->ActiveSelf());
    EXPECT_FLOAT_EQ(controller.CurrentSpeedMultiplier(), 1.1f);
    Step(4);
    EXPECT_EQ(ended, 1);
}

TEST_F(Miner, WalksWithTheMovementActionAndFacesIt) {
    PlayerCharacter& miner = Load();
    const engine::Vector3 start = miner.GetTransform().Position();

    engine::Input::QueueScriptedMove({-0.5f, 0.0f});  // half way walks at full speed
    Step();
    // One step covers 4 x 0.25 s = 1 cell. If the stick's deflection scaled the speed, -0.5 would
    // give half a cell.
    EXPECT_FLOAT_EQ(miner.GetTransform().Position().x, start.x - 4.0f * 0.25f);
    EXPECT_TRUE(miner.Sprite()->FlipX());

    engine::Input::QueueScriptedMove({0.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(miner.GetTransform().Position().x, start.x - 1.0f);
}

// The return needs both the invasion phase and a miner outside the spawn area, so each condition
// is first tried alone and must stay silent. The phase event is raised by hand, which spares the
// test the wait for a real change.
TEST_F(Miner, InvasionOutsideTheSpawnAreaSendsTheMinerBackAfterHalfASecondOfRealTime) {
    PlayerCharacter& miner = Load();
    auto& phases = *m_root->PhaseManager();
    const engine::Vector2 spawn = miner.SpawnPosition();
    engine::Audio::Recorder()->ClearPlayed();

    phases.PhaseChanged.Raise(Orvane::PhaseAlternation::Phase::InvasionPhase);  // inside: nothing
    EXPECT_FALSE(Played("SFX_Player_Teleport"));

    miner.GetTransform().SetPosition({spawn.x + 10.0f, spawn.y + 10.0f, 0.0f});
    phases.PhaseChanged.Raise(Orvane::PhaseAlternation::Phase::MiningPhase);
    EXPECT_FALSE(Played("SFX_Player_Teleport"));
    phases.PhaseChanged.Raise(Orvane::PhaseAlternation::Phase::InvasionPhase);
    EXPECT_TRUE(Played("SFX_Player_Teleport"));

    engine::Time::SetTimeScale(0.0f);  // runs through a pause
    // After one step, 0.25 s, the miner is still where he was put, though the sound has already
    // played; the second step completes the half second and moves him.
    Step();
    EXPECT_EQ(miner.GetTransform().Position().x, spawn.x + 10.0f);
    Step();
    EXPECT_EQ(miner.GetTransform().Position(), (engine::Vector3{spawn.x, spawn.y, 0.0f}));
}

}  // namespace
}  // namespace gametest
