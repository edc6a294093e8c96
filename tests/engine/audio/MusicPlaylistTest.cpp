/*
 * Checks that a component instantiated from a template creates its music controller while its
 * object is active and removes it when the object is not. Templates are loaded from the fixtures
 * directory and instantiated into the active scene, and the result is read through Audio and its
 * recorder.
 */
#include "AudioTestBank.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MusicPlaylist.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::Audio;

// The music controller of a level comes with the level: it is made from a template when the
// level's music object is enabled and goes away with it.
class MusicPlaylistTest : public ::testing::Test {
protected:
    // Runs after the members are initialised, so the engine already exists when the scene is made.
    void SetUp() override {
        m_scene = &engine::SceneManager::CreateScene("Level");
        engine::SceneManager::SetActiveScene(*m_scene);
    }
    std::unique_ptr<engine::Engine> m_owner =
        audio_test::EngineWithTestBank((std::filesystem::path(__FILE__).parent_path() / "fixtures").string());
    engine::Scene* m_scene = nullptr;
};

TEST_F(MusicPlaylistTest, TheControllerLivesWhileItsObjectIsActive) {
    engine::SceneObject& object = engine::Assets::LoadTemplate("templates/music")->Instantiate(*m_scene);
    engine::PlaylistController* music = Audio::FindPlaylistController("MusicController");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(object.GetComponent<engine::MusicPlaylist>()->Controller(), music);
    // The bank's playlist starts with Calm, so Loud here comes from the template.
    EXPECT_EQ(music->CurrentClip(), "Loud");
    EXPECT_EQ(Audio::Recorder()->MusicClipName(), "Loud");

    // With no duration the volume is 0 at once, so the 0.8 seen after enabling again can only come
    // from a new controller.
    music->FadeToVolume(0.0f, 0.0f);
    object.SetActive(false);
    EXPECT_EQ(Audio::FindPlaylistController("MusicController"), nullptr);
    EXPECT_EQ(Audio::Recorder()->MusicClipName(), "");

    // Enabled again, it starts afresh at the playlist's volume.
    object.SetActive(true);
    ASSERT_NE(Audio::FindPlaylistController("MusicController"), nullptr);
    EXPECT_FLOAT_EQ(Audio::FindPlaylistController("MusicController")->Volume(), 0.8f);
}

TEST_F(MusicPlaylistTest, AnUnknownPlaylistStopsTheTemplateLoad) {
    try {
        engine::Assets::LoadTemplate("templates/bad_music")->Instantiate(*m_scene);
        FAIL() << "accepted";
    } catch (const engine::AssetError& e) {
        // Both names are searched as substrings, so the test does not fix the full path or field
        // text.
        EXPECT_NE(e.File().find("bad_music.json"), std::string::npos) << e.what();
        EXPECT_NE(e.Field().find("playlist"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Audio::FindPlaylistController("MusicController"), nullptr);
}

}  // namespace
