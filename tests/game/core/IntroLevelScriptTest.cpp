// The tutorial's script on the shipped "Tutorial" scene: the hurt miner with stronger pickaxes,
// the first launch marked done on a win, and the restart on a loss.

#include "game/support/LevelFixture.h"

#include "src/actors/Damageable.h"
#include "src/actors/PlayerCharacter.h"
#include "src/core/GameStatsManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeEnums.h"
#include "src/progression/UpgradeList.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/Preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace gametest {
namespace {

class Tutorial : public LevelTest {
protected:
    Tutorial() : LevelTest(GameAssets()) {}

    // The count covers all the recorder has kept so far, so a caller takes a value before the
    // frame under test and compares with it afterwards.
    static int Plays(const char* group) {
        const auto& played = engine::Audio::Recorder()->Played();
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                              [&](const engine::PlayedSound& s) { return s.group == group; }));
    }
    static Orvane::Upgrade::UpgradeList* Pickaxes(const Orvane::GameSceneManager& root) {
        return root.PlayerUpgradeManager()->GetUpgradeList(Orvane::Upgrade::PlayerUpgradeEnumList::Player_PickaxeStrength);
    }
};

TEST_F(Tutorial, StartsTheMinerAtHalfLifeSilentlyWithThreePickaxeUpgrades) {
    Orvane::GameSceneManager& root = LoadLevel("Tutorial");
    Orvane::Entity::Damageable* life = root.Player()->Damageable();
    int damageTaken = 0;
    int upgrades = 0;
    auto hit = life->DamageTaken.Subscribe([&] { ++damageTaken; });
    auto upgraded = Pickaxes(root)->Upgraded.Subscribe([&](const auto&) { ++upgrades; });
    // Taken before the first frame, so sounds recorded while the level loaded do not count against
    // the script.
    const int hitSounds = Plays("SFX_Player_Hit");
    // The miner is still at full life after loading. This shows that the halving below happens in
    // the first frame and is not part of the scene's data.
    ASSERT_FLOAT_EQ(life->Life(), life->MaxLife());
    Step();
    EXPECT_FLOAT_EQ(life->Life(), life->MaxLife() * 0.5f);
    EXPECT_EQ(damageTaken, 0) << "silent: no hit notification";
    EXPECT_EQ(Plays("SFX_Player_Hit"), hitSounds) << "silent: no hit sound";
    EXPECT_EQ(upgrades, 3);
    // Three upgrades end at index 2, not 3, as the index counts from zero.
    EXPECT_EQ(Pickaxes(root)->UpgradeIndex(), 2);
    // Four more frames would show a script that repeats its setup: the upgrade count would pass 3.
    Step(4);
    EXPECT_EQ(upgrades, 3) << "once";
}

TEST_F(Tutorial, AWinMarksTheFirstLaunchDone) {
    Orvane::GameSceneManager& root = LoadLevel("Tutorial");
    Step();
    // Must read 0 first, or the 1 below would prove nothing about the win.
    ASSERT_EQ(engine::Preferences::Shared().GetInt("HasLaunchedBefore"), 0);
    root.TriggerGameVictory();
    // Read before any further frame, so the mark has to be set within TriggerGameVictory itself.
    EXPECT_EQ(engine::Preferences::Shared().GetInt("HasLaunchedBefore"), 1);
    EXPECT_FALSE(engine::Preferences::Shared().HasUnsavedChanges()) << "saved at once";
    Step();
    // The same root after a frame means that a win, unlike a loss, does not reload the scene.
    EXPECT_EQ(Orvane::GameSceneManager::Instance(), &root) << "the victory screen stays";
}

TEST_F(Tutorial, ALossSavesTheDiamondsAndRestartsItUnpausedAtTheNextFrame) {
    Orvane::GameSceneManager& root = LoadLevel("Tutorial");
    Step();
    root.GameStatsManager()->AddDiamondCollected(4);
    root.TriggerGameOver(Orvane::GameSceneManager::GameOverReason::PlayerDied);
    // These three checks run before the next frame, while the lost level is still the active one.
    // The diamonds must be in the save by now, since the restart replaces the level that counted
    // them.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f) << "the defeat sequence ran";
    EXPECT_EQ(Save().CurrentData().DiamondAmount, 4);
    EXPECT_EQ(CountWith(m_log, "Progression: Fail, Tutorial"), 1u);
    Step();
    Orvane::GameSceneManager* restarted = Orvane::GameSceneManager::Instance();
    ASSERT_NE(restarted, nullptr);
    // From here on only the address of root is used, as the restart has replaced the scene it
    // belonged to.
    EXPECT_NE(restarted, &root);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Tutorial");
    // The defeat set the time scale to 0, so the restart has to put it back, or the new level
    // would stand still.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(restarted->GameUI()->IsDefeatScreenShown());
    EXPECT_EQ(engine::Preferences::Shared().GetInt("HasLaunchedBefore"), 0);
    // The new level needs a first frame of its own before its script halves the miner's life
    // again.
    Step();
    EXPECT_FLOAT_EQ(restarted->Player()->Damageable()->Life(), restarted->Player()->Damageable()->MaxLife() * 0.5f);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

// The game's assets with a scene folder of links, so that a test can take the tutorial's file away.
struct LinkedAssets {
    TempFolder m_assets;
};

// The order of the bases matters: they are constructed as listed, so m_assets exists when
// MakeFolder fills it for LevelTest's constructor, and it outlives LevelTest on destruction.
class TutorialWithoutItsFile : protected LinkedAssets, public LevelTest {
protected:
    TutorialWithoutItsFile() : LevelTest(MakeFolder(m_assets)) {}

    // Static, because it runs while the bases are still being constructed. The link is made last,
    // since create_symlink fails if the scenes folder is not there yet.
    static std::string MakeFolder(TempFolder& folder) {
        const std::string path = AssetsWithOwnScenes(folder, GameAssets(), {});
        std::filesystem::create_symlink(std::filesystem::path(GameAssets()) / "scenes" / "Tutorial.json",
                                        folder.Path() / "scenes" / "Tutorial.json");
        return path;
    }
};

// A restart that cannot load leaves the lost tutorial as any lost level: paused, an error naming
// the scene, and the defeat screen after its second.
TEST_F(TutorialWithoutItsFile, ARestartThatCannotLoadShowsTheDefeatScreen) {
    Orvane::GameSceneManager& root = LoadLevel("Tutorial");
    Step();
    // Removed only after the first load, so that just the restart fails. The call deletes the link
    // and leaves the shipped scene file in place.
    std::filesystem::remove(m_assets.Path() / "scenes" / "Tutorial.json");
    root.TriggerGameOver(Orvane::GameSceneManager::GameOverReason::PlayerDied);
    // Enough frames for the delayed defeat screen to appear, although the time scale stays 0. They
    // also show that the failed restart is not tried again, as the error below is logged exactly
    // once.
    Step(5);
    EXPECT_EQ(Orvane::GameSceneManager::Instance(), &root);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(root.GameUI()->IsDefeatScreenShown());
    EXPECT_EQ(CountWith(m_log, "IntroLevelScript: the scene 'Tutorial' could not be loaded again"), 1u);
}

}  // namespace
}  // namespace gametest
