// The player's two device switches: what a fresh install gives, what a toggle stores (and that it
// reaches the disk), the pulse that re-enabling haptics plays, and the mixer and music playlist
// following the sound switch, also across a restart.

#include "game/support/LevelFixture.h"

#include "src/core/AudioManager.h"
#include "src/core/HapticManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Haptics.h"
#include "engine/services/Preferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace gametest {
namespace {

using engine::HapticKind;
using Orvane::AudioManager;
using Orvane::HapticManager;

class SoundHapticsSwitchTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        m_haptics = static_cast<engine::NullHapticsBackend*>(&engine::Haptics::Backend());
        m_scene = &engine::SceneManager::CreateScene("Switches");
        m_music = engine::Audio::CreatePlaylistController(AudioManager::k_musicControllerName);
        ASSERT_NE(m_music, nullptr);
    }

    template <typename T>
    T& Create() { return m_scene->CreateObject("Manager").AddComponent<T>(); }

    // What the next launch would read from the disk.
    static int Stored(const char* key) {
        engine::Preferences& prefs = engine::Preferences::Shared();
        prefs.Reload();
        return prefs.GetInt(key);
    }

    engine::NullHapticsBackend* m_haptics = nullptr;
    engine::Scene* m_scene = nullptr;
    engine::PlaylistController* m_music = nullptr;
};

TEST_F(SoundHapticsSwitchTest, FreshInstallHasSoundAndHapticsOn) {
    EXPECT_FALSE(Create<AudioManager>().IsMuted());
    EXPECT_FALSE(Create<HapticManager>().IsHapticDisabled());
    EXPECT_FALSE(engine::Audio::MixerMuted());
    EXPECT_FALSE(m_music->IsMuted());
    Create<HapticManager>().PlayHaptic(HapticKind::LIGHT);
    EXPECT_EQ(m_haptics->Played(), std::vector<HapticKind>{HapticKind::LIGHT});
}

// Only 1 counts as set; anything else reads as off.
TEST_F(SoundHapticsSwitchTest, OnlyAStoredOneCountsAsSet) {
    for (int stored : {0, 1, 2, -1}) {
        engine::Preferences::Shared().SetInt(AudioManager::k_mutePrefKey, stored);
        engine::Preferences::Shared().SetInt(HapticManager::k_hapticPrefKey, stored);
        EXPECT_EQ(Create<AudioManager>().IsMuted(), stored == 1) << stored;
        EXPECT_EQ(Create<HapticManager>().IsHapticDisabled(), stored == 1) << stored;
    }
}

TEST_F(SoundHapticsSwitchTest, MutingSilencesMixerAndMusicAndSurvivesARestart) {
    AudioManager& audio = Create<AudioManager>();
    bool muted = false;
    audio.ToggleMute(muted);
    EXPECT_TRUE(muted);
    EXPECT_TRUE(audio.IsMuted());
    EXPECT_TRUE(engine::Audio::MixerMuted());
    EXPECT_TRUE(m_music->IsMuted());
    EXPECT_EQ(Stored(AudioManager::k_mutePrefKey), 1);

    // The next scene's manager reads the switch and applies it at once.
    engine::Audio::SetMixerMuted(false);
    m_music->Unmute();
    EXPECT_TRUE(Create<AudioManager>().IsMuted());
    EXPECT_TRUE(engine::Audio::MixerMuted());
    EXPECT_TRUE(m_music->IsMuted());

    audio.ToggleMute(muted);
    EXPECT_FALSE(muted);
    EXPECT_FALSE(engine::Audio::MixerMuted());
    EXPECT_FALSE(m_music->IsMuted());
    EXPECT_EQ(Stored(AudioManager::k_mutePrefKey), 0);
}

TEST_F(SoundHapticsSwitchTest, HapticsOffIsSilentAndBackOnPlaysOneSelection) {
    HapticManager& haptics = Create<HapticManager>();
    bool disabled = false;
    haptics.ToggleHaptics(disabled);
    EXPECT_TRUE(disabled);
    EXPECT_EQ(Stored(HapticManager::k_hapticPrefKey), 1);
    EXPECT_TRUE(Create<HapticManager>().IsHapticDisabled());

    haptics.PlayHaptic(HapticKind::LIGHT);
    haptics.PlayHaptic(HapticKind::WARNING);
    EXPECT_TRUE(m_haptics->Played().empty());

    haptics.ToggleHaptics(disabled);
    EXPECT_FALSE(disabled);
    EXPECT_EQ(m_haptics->Played(), std::vector<HapticKind>{HapticKind::SELECTION});
    EXPECT_EQ(Stored(HapticManager::k_hapticPrefKey), 0);
}

}  // namespace
}  // namespace gametest
