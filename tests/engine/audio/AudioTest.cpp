/*
 * Drives the static Audio interface of a headless engine and reads back what reached the null
 * backend. A sound request goes through the bank's group, which supplies base volume, variation
 * and pitch, and ends as a recorded entry; music goes through a PlaylistController, whose volume
 * and clip show up in the same recorder. The engine held by the fixture owns the audio system, so
 * the static calls have an effect only while it lives.
 */
#include "AudioTestBank.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

using engine::Audio;

class AudioTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Engine> m_owner = audio_test::EngineWithTestBank();

    // Dereferences without a check, so call it only while the engine is alive; Audio::Recorder()
    // gives null once m_owner is reset.
    const engine::NullAudioBackend& Recorder() const { return *Audio::Recorder(); }
};

TEST_F(AudioTest, PlaysAVariationWithTheGroupVolumeAndADrawnPitch) {
    engine::Random::InitState(99);
    Audio::PlaySound("Hit", 0.8f);

    // The same seed gives the same two draws: the variation, then the group's pitch.
    engine::Random::InitState(99);
    // Same order and argument types as the draws being predicted: swapping the integer and float
    // draws would give other values from the same seed.
    const int variation = engine::Random::Range(0, 2);
    const float pitch = engine::Random::Range(0.8f, 1.2f);

    ASSERT_EQ(Recorder().Played().size(), 1u);
    const engine::PlayedSound& played = Recorder().Played()[0];
    EXPECT_EQ(played.group, "Hit");
    EXPECT_EQ(played.file, variation == 0 ? "/sounds/hit_a.wav" : "/sounds/hit_b.wav");
    // The caller's 0.8 times the group's 0.5 gives 0.4.
    EXPECT_FLOAT_EQ(played.volume, 0.4f);
    EXPECT_FLOAT_EQ(played.pitch, pitch);
    EXPECT_TRUE(played.audible);
}

TEST_F(AudioTest, DrawnPitchesStayInTheGroupRange) {
    engine::Random::InitState(5);
    // The null backend keeps the latest 256 plays, so all 200 are still there to be checked.
    for (int i = 0; i < 200; ++i) Audio::PlaySound("Hit");
    bool sawA = false, sawB = false;
    for (const auto& p : Recorder().Played()) {
        EXPECT_GE(p.pitch, 0.8f);
        EXPECT_LE(p.pitch, 1.2f);
        sawA = sawA || p.file == "/sounds/hit_a.wav";
        sawB = sawB || p.file == "/sounds/hit_b.wav";
    }
    EXPECT_TRUE(sawA && sawB);
}

struct ExplicitCase {
    const char* label;
    float volume;
    // Empty means the caller gives no pitch and the group's own applies.
    std::optional<float> pitch;
    float expectedVolume;
    float expectedPitch;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExplicitCase; without it a failing case would be printed as raw bytes.
void PrintTo(const ExplicitCase& c, std::ostream* os) { *os << c.label; }

class AudioExplicitTest : public AudioTest, public ::testing::WithParamInterface<ExplicitCase> {};

TEST_P(AudioExplicitTest, CallerVolumeAndPitchAreKeptInRange) {
    const ExplicitCase& c = GetParam();
    engine::Random::InitState(1);
    Audio::PlaySound("Fixed", c.volume, c.pitch);
    ASSERT_EQ(Recorder().Played().size(), 1u);
    EXPECT_FLOAT_EQ(Recorder().Played()[0].volume, c.expectedVolume);
    EXPECT_FLOAT_EQ(Recorder().Played()[0].pitch, c.expectedPitch);
    // A group without variations or pitch range, or with the pitch given, draws nothing.
    const uint32_t next = engine::Random::NextUInt();
    // Reseeding and drawing again gives the first number of seed 1. It equals next only if
    // PlaySound took nothing from the generator in between.
    engine::Random::InitState(1);
    EXPECT_EQ(next, engine::Random::NextUInt());
}

constexpr float k_nan = std::numeric_limits<float>::quiet_NaN();

// Group Fixed has full volume and pitch 1.5, so the expected volume is the caller's own after
// limiting to 0..1: 3 becomes 1 and -1 becomes 0. NaN compares false with everything, so it has
// its own cases: a NaN volume ends as silence, a NaN pitch as the normal 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioExplicitTest,
    ::testing::Values(ExplicitCase{"group_pitch", 1.0f, std::nullopt, 1.0f, 1.5f},
                      ExplicitCase{"given_pitch", 0.5f, 2.0f, 0.5f, 2.0f},
                      ExplicitCase{"loud_clamped", 3.0f, 1.0f, 1.0f, 1.0f},
                      ExplicitCase{"negative_volume", -1.0f, 1.0f, 0.0f, 1.0f},
                      ExplicitCase{"nan_volume", k_nan, 1.0f, 0.0f, 1.0f},
                      ExplicitCase{"zero_pitch", 1.0f, 0.0f, 1.0f, Audio::MinPitch},
                      ExplicitCase{"huge_pitch", 1.0f, 100.0f, 1.0f, Audio::MaxPitch},
                      ExplicitCase{"nan_pitch", 1.0f, k_nan, 1.0f, 1.0f}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioTest, UnknownGroupWarnsOncePerNameAndPlaysNothing) {
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) Audio::PlaySound("SFX_Missing");
    Audio::PlaySound("SFX_Other");
    Audio::PlaySound("");  // a sound field left unset

    // Five calls, but only two distinct non-empty names: repeats of SFX_Missing stay quiet and the
    // empty name is ignored without a warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SFX_Missing"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SFX_Other"));
    EXPECT_TRUE(Recorder().Played().empty());
}

TEST_F(AudioTest, MixerMuteSilencesSoundsAndMusicAndIsRecorded) {
    Audio::CreatePlaylistController("MusicController");
    Audio::SetMixerMuted(true);
    Audio::PlaySound("Fixed");
    EXPECT_TRUE(Audio::MixerMuted());
    EXPECT_FLOAT_EQ(Recorder().MusicVolume(), 0.0f);

    Audio::SetMixerMuted(false);
    Audio::PlaySound("Fixed");

    ASSERT_EQ(Recorder().Played().size(), 2u);
    EXPECT_FALSE(Recorder().Played()[0].audible);
    EXPECT_TRUE(Recorder().Played()[1].audible);
    ASSERT_EQ(Recorder().MuteChanges().size(), 2u);
    EXPECT_TRUE(Recorder().MuteChanges()[0].muted);
    EXPECT_FALSE(Recorder().MuteChanges()[1].muted);
    EXPECT_FLOAT_EQ(Recorder().MusicVolume(), 0.8f);
}

TEST_F(AudioTest, PlaylistSwitchesClipsByNameAndMutes) {
    engine::PlaylistController* music = Audio::CreatePlaylistController("MusicController");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(Audio::FindPlaylistController("MusicController"), music);
    EXPECT_EQ(Recorder().MusicClipName(), "Calm");

    EXPECT_TRUE(Audio::ChangeMusicClip("Loud"));
    EXPECT_FLOAT_EQ(Recorder().MusicVolume(), 0.8f * 0.5f);
    // Asking for the clip already playing does not restart it.
    EXPECT_TRUE(music->ChangeClip("Loud"));
    EXPECT_EQ(Recorder().MusicStarts(), (std::vector<std::string>{"Calm", "Loud"}));

    engine::LogCapture log;
    EXPECT_FALSE(music->ChangeClip("Music_Nowhere"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Music_Nowhere"));
    EXPECT_EQ(music->CurrentClip(), "Loud");

    music->Mute();
    EXPECT_FLOAT_EQ(Recorder().MusicVolume(), 0.0f);
    music->Unmute();
    // Back to 0.8 * 0.5: muting leaves the controller's volume and clip as they were.
    EXPECT_FLOAT_EQ(Recorder().MusicVolume(), 0.4f);
}

TEST_F(AudioTest, MissingControllerIsReportedOncePerName) {
    engine::LogCapture log;
    EXPECT_EQ(Audio::FindPlaylistController("MusicController"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

    EXPECT_EQ(Audio::FindPlaylistControllerOrWarn("MusicController"), nullptr);
    EXPECT_FALSE(Audio::ChangeMusicClip("Calm"));
    EXPECT_EQ(Audio::FindPlaylistControllerOrWarn("MusicController"), nullptr);
    // The three failed calls above share one warning, because reports are kept per controller
    // name.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "MusicController"));
    EXPECT_TRUE(Recorder().MusicStarts().empty());
}

TEST_F(AudioTest, ARefToAControllerReadsNullOnceItIsDestroyed) {
    engine::Ref<engine::PlaylistController> ref = Audio::CreatePlaylistController("MusicController");
    ASSERT_TRUE(ref);
    Audio::DestroyPlaylistController("MusicController");
    EXPECT_FALSE(ref);
    EXPECT_EQ(Recorder().MusicClipName(), "");

    ref = Audio::CreatePlaylistController("MusicController");
    // Destroying the engine takes the controller and the audio system along, so the static calls
    // below find nothing behind them.
    m_owner.reset();
    EXPECT_FALSE(ref);
    // Without an audio system every call is a no-op.
    Audio::PlaySound("Fixed");
    EXPECT_EQ(Audio::FindPlaylistController("MusicController"), nullptr);
    EXPECT_EQ(Audio::Recorder(), nullptr);
}

TEST_F(AudioTest, UnknownPlaylistIsADataError) {
    EXPECT_THROW(Audio::CreatePlaylistController("Boombox"), engine::AssetError);
}

// Fades run on real time: a fade started while the game is paused reaches its target.
TEST_F(AudioTest, FadeReachesItsTargetInRealTimeWhileTheTimeScaleIsZero) {
    engine::Engine& eng = *m_owner;
    // Each Step runs the Render stage and with it Audio::Update(), which is what moves the fade
    // along.
    const engine::Subscription hook = eng.AddStageHook(engine::FrameStage::Render, [] { Audio::Update(); });
    engine::PlaylistController* music = Audio::CreatePlaylistController("MusicController");
    ASSERT_NE(music, nullptr);

    engine::Time::SetTimeScale(0.0f);
    music->FadeToVolume(0.0f, 3.0f);
    for (int i = 0; i < 90; ++i) eng.Step();
    EXPECT_EQ(engine::Time::DeltaTime(), 0.0f);
    EXPECT_TRUE(music->IsFading());
    // 90 steps are half of the three seconds, which puts a step at 1/60 s, so 0.8 has fallen to
    // about 0.4.
    EXPECT_NEAR(music->Volume(), 0.4f, 0.01f);
    EXPECT_NEAR(Recorder().MusicVolume(), 0.4f, 0.01f);

    // One step more than the remaining 90, so that rounding in the summed step times can't leave
    // the fade just short of its end.
    for (int i = 0; i < 91; ++i) eng.Step();
    EXPECT_FALSE(music->IsFading());
    EXPECT_EQ(music->Volume(), 0.0f);
    EXPECT_EQ(Recorder().MusicVolume(), 0.0f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(AudioTest, FadeEdgeCases) {
    engine::PlaylistController* music = Audio::CreatePlaylistController("MusicController");
    music->FadeToVolume(0.2f, 0.0f);  // no duration: at once
    EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
    EXPECT_FALSE(music->IsFading());

    music->FadeToVolume(5.0f, 1.0f);  // beyond full volume: to full volume
    Audio::Update(0.5f);
    // Halfway from 0.2 to the limited target 1.0: 0.2 + 0.5 * 0.8 = 0.6.
    EXPECT_NEAR(music->Volume(), 0.6f, 1e-5f);
    music->FadeToVolume(0.0f, 1.0f);  // a new fade starts where the last one got to
    Audio::Update(0.25f);
    // A quarter of the way from 0.6 to 0: 0.6 * 0.75 = 0.45.
    EXPECT_NEAR(music->Volume(), 0.45f, 1e-5f);
    music->SetVolume(0.7f);  // setting the volume ends the fade
    // Long enough to finish the earlier fade to 0 had it still been running.
    Audio::Update(1.0f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.7f);

    engine::LogCapture log;
    music->FadeToVolume(k_nan, 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a number"));
    EXPECT_FALSE(music->IsFading());
    EXPECT_FLOAT_EQ(music->Volume(), 0.7f);
}

}  // namespace
