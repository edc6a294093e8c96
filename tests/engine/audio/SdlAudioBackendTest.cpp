// The window mode's backend, on SDL's dummy audio driver (no sound card needed): the real WAVs
// load and play at pitched speeds, the pitched copies stay bounded, and a missing device falls
// back to the recorder.

#include "engine/app/EngineSetup.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/internal/SdlAudioBackend.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using engine::Audio;

// Points SDL at its dummy driver for the length of one test and puts the process's environment
// back afterwards.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        // Copied into a string because the pointer from getenv may no longer be valid after
        // setenv.
        m_oldDriver = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        // The engine goes first, so its audio device is closed before the driver setting changes.
        m_engine.reset();
        if (m_oldDriver) setenv("SDL_AUDIODRIVER", m_oldDriver->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }

    // A headless engine whose audio opens the device (SDL_mixer), as in a window.
    void StartSdlAudio() {
        // No sound bank is set here, unlike in the test-bank engine, so the names used in these
        // tests must come from the engine's default bank.
        engine::EngineOptions options = engine::HeadlessOptions();
        options.audio = engine::AudioOutput::Sdl;
        m_engine = engine::CreateEngine(options);
    }

    // Empty when the variable was not set, which TearDown answers by unsetting it, not by setting
    // an empty text.
    std::optional<std::string> m_oldDriver;
    std::unique_ptr<engine::Engine> m_engine;
};

TEST_F(SdlAudioTest, PlaysEveryGameSoundAndTheMusic) {
    engine::LogCapture log;
    StartSdlAudio();
    ASSERT_EQ(Audio::BackendName(), "sdl");
    // Three plays per group: at the group's own pitch, faster and slower, so both directions of
    // resampling run on the real files.
    for (const auto& [name, group] : Audio::Bank().Groups()) {
        Audio::PlaySound(name);
        Audio::PlaySound(name, 1.0f, 1.7f);
        Audio::PlaySound(name, 0.5f, 0.6f);
    }
    engine::PlaylistController* music = Audio::CreatePlaylistController("MusicController");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->ChangeClip("Music_Defend"));
    music->FadeToVolume(0.0f, 1.0f);
    Audio::Update(0.5f);
    Audio::SetMixerMuted(true);
    // Played while muted, so that path too has to pass without an error or warning.
    Audio::PlaySound("SFX_UI_Click");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(SdlAudioTest, PitchedCopiesStayBounded) {
    std::string error;
    auto backend = engine::SdlAudioBackend::Open(error);
    ASSERT_NE(backend, nullptr) << error;
    const std::string file = (std::filesystem::path(ORVANE_ASSET_DIR) / "sounds" / "ui_click.wav").string();
    // 150 different pitches, from 0.5 up to 0.5 + 1.49 = 1.99, are meant to exceed the limit on
    // copies; the count must then stand exactly at the limit.
    for (int i = 0; i < 150; ++i) {
        backend->PlaySound(engine::SoundPlay{"SFX_UI_Click", file, 0.5f, 0.5f + 0.01f * static_cast<float>(i), true});
    }
    EXPECT_EQ(backend->PitchedCopyCount(), engine::SdlAudioBackend::MaxPitchedCopies);
    // The same pitch again reuses its copy.
    backend->PlaySound(engine::SoundPlay{"SFX_UI_Click", file, 0.5f, 1.99f, true});
    EXPECT_EQ(backend->PitchedCopyCount(), engine::SdlAudioBackend::MaxPitchedCopies);
}

TEST_F(SdlAudioTest, AMissingFileIsLoggedOnceAndPlaysNothing) {
    std::string error;
    auto backend = engine::SdlAudioBackend::Open(error);
    ASSERT_NE(backend, nullptr) << error;
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) backend->PlaySound(engine::SoundPlay{"X", "/nowhere/x.wav", 1.0f, 1.3f, true});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/nowhere/x.wav"));
}

TEST_F(SdlAudioTest, NoDeviceFallsBackToTheRecorderWithAWarning) {
    // Overrides the dummy driver from SetUp before the engine opens its device; TearDown restores
    // the value from before the test.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    engine::LogCapture log;
    StartSdlAudio();
    EXPECT_EQ(Audio::BackendName(), "null");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no audio device"));
    Audio::PlaySound("SFX_UI_Click");
    ASSERT_NE(Audio::Recorder(), nullptr);
    EXPECT_EQ(Audio::Recorder()->Played().size(), 1u);
}

}  // namespace
