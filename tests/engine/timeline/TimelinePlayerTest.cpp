/*
 * Plays fixture timelines through a TimelinePlayer in a headless engine and checks which clip
 * callbacks ran, in which frame and with what times. A step lasts a quarter of a second and the
 * first one after Play is evaluated at time 0, so a playback started before the first step reaches
 * (n - 1) * 0.25 in frame n. Behaviours append their callbacks to the shared g_calls log, which
 * CallsOf and FramesOf filter by label and kind, while g_onFrame lets a test act from inside
 * ProcessFrame. Frame numbers count steps since the test began, not since Play.
 */
#include "TimelineTestKinds.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>

#include <memory>
#include <ostream>
#include <stdexcept>

namespace timeline_test {
namespace {

using engine::TimelinePlayer;
using engine::TimelinePlayState;
using engine::TimelineWrapMode;
using ::testing::ElementsAre;

TEST_F(TimelineTest, EachClipIsCalledOncePerFrameWhileActiveWithAFreshBehaviourPerPlay) {
    TimelinePlayer& player = MakePlayer("timelines/two_clips");
    ASSERT_DOUBLE_EQ(player.Duration(), 1.0);
    player.Play();
    Step(6);

    // The first frame after Play is evaluated at time 0; A covers [0, 0.5], B [0.5, 1]; the frame at
    // 0.5 is A's last and B's first.
    EXPECT_THAT(FramesOf("A"), ElementsAre(1, 2, 3));
    EXPECT_THAT(FramesOf("B"), ElementsAre(3, 4, 5));
    for (const char* label : {"A", "B"}) {
        SCOPED_TRACE(label);
        const std::vector<Call> calls = CallsOf(label);
        ASSERT_EQ(calls.size(), 3u);
        for (size_t i = 0; i < calls.size(); ++i) {
            // The behaviour counts a frame before recording it, so serials begin at 1. B's first
            // frame lies at timeline time 0.5 but at local time 0, and its delta is 0 too: the
            // delta covers just the time spent inside the clip.
            EXPECT_EQ(calls[i].serial, static_cast<int>(i) + 1);
            EXPECT_DOUBLE_EQ(calls[i].localTime, 0.25 * static_cast<double>(i));
            EXPECT_DOUBLE_EQ(calls[i].deltaTime, i == 0 ? 0.0 : 0.25);
        }
        EXPECT_EQ(CallsOf(label, "start").size(), 1u);
        ASSERT_EQ(CallsOf(label, "end").size(), 1u);
        // The end comes in the same frame as the last ProcessFrame: A is ended in frame 3, at
        // exactly 0.5, not one frame later.
        EXPECT_EQ(CallsOf(label, "end")[0].frame, CallsOf(label).back().frame);
    }

    // A second playback starts from fresh copies; the shared template is never touched.
    g_calls.clear();
    // Steps go on counting, so this playback opens in frame 7. A behaviour carried over from the
    // first one would show serial 4 there instead of 1.
    player.Play();
    Step(2);
    EXPECT_THAT(FramesOf("A"), ElementsAre(7, 8));
    EXPECT_EQ(CallsOf("A").front().serial, 1);
    // The cast gives null for another kind of behaviour, so the assertion guards the reads below.
    // A processed frame adds to both Frames and Held, so zero and empty mean that the playbacks
    // ran on copies and did not share Held with the template.
    const auto* a = dynamic_cast<const RecordBehaviour*>(player.Asset()->OutputTracks()[0]->Clips()[0].BehaviourTemplate());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Label, "A");
    EXPECT_EQ(a->Frames, 0);
    EXPECT_TRUE(a->Held->empty());
}

TEST_F(TimelineTest, AClipShorterThanAFrameIsStillCalledOnce) {
    TimelinePlayer& player = MakePlayer("timelines/short_clip");
    player.Play();
    Step(6);

    // Blink [0.3, 0.35] lies between the frames at 0.25 and 0.5; Instant has no length at all.
    ASSERT_EQ(CallsOf("Blink").size(), 1u);
    EXPECT_EQ(CallsOf("Blink")[0].frame, 3);
    // Frame 3 is evaluated at 0.5, past the clip's end, so the local time is held at the clip's
    // length, 0.35 - 0.3 = 0.05, and the delta is that length rather than the full 0.25. Neither
    // bound is exact in binary, hence the tolerance.
    EXPECT_NEAR(CallsOf("Blink")[0].localTime, 0.05, 1e-12);
    EXPECT_NEAR(CallsOf("Blink")[0].deltaTime, 0.05, 1e-12);
    EXPECT_THAT(FramesOf("Instant"), ElementsAre(4));
    EXPECT_EQ(CallsOf("Instant", "end").size(), 1u);
    EXPECT_THAT(FramesOf("Long"), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(TimelineTest, APauseFromInsideAClipSkipsTheRestOfThatFrameAndHoldsTheTime) {
    TimelinePlayer& player = MakePlayer("timelines/pause");
    g_onFrame = [&](const Call& call, const engine::ClipFrameInfo& info) {
        // Limited to serial 1 because the same behaviour is called again with serial 2 after
        // Resume and must then let the frame run through.
        if (call.label == "Pauser" && call.serial == 1) {
            EXPECT_EQ(info.player, &player);
            player.Pause();
            EXPECT_EQ(player.State(), TimelinePlayState::Paused);
        }
    };
    player.Play();
    Step(3);
    // Frame 3 (time 0.5) reached the pausing clip on the first track: the second track's clip was
    // not called, and the time stayed where the frame began.
    EXPECT_THAT(FramesOf("Pauser"), ElementsAre(3));
    EXPECT_THAT(FramesOf("Late"), ElementsAre(1, 2));
    EXPECT_DOUBLE_EQ(player.CurrentTime(), 0.25);

    Step(2);
    EXPECT_EQ(player.State(), TimelinePlayState::Paused);
    EXPECT_DOUBLE_EQ(player.CurrentTime(), 0.25);
    // Frames 4 and 5 passed without a call to any clip, the pausing one included.
    EXPECT_EQ(g_calls.back().frame, 3);

    player.Resume();
    Step();
    // The resumed frame repeats the step that was cut off, from 0.25 to 0.5; the two paused frames
    // add nothing. The pausing clip thus sees time 0.5 in both frame 3 and frame 6, without a
    // second start.
    EXPECT_DOUBLE_EQ(player.CurrentTime(), 0.5);
    EXPECT_THAT(FramesOf("Pauser"), ElementsAre(3, 6));
    EXPECT_EQ(CallsOf("Pauser", "start").size(), 1u);
    EXPECT_EQ(CallsOf("Pauser").back().serial, 2);
    // The clip that was cut off gets the time it missed, once.
    ASSERT_THAT(FramesOf("Late"), ElementsAre(1, 2, 6));
    EXPECT_DOUBLE_EQ(CallsOf("Late").back().localTime, 0.5);
    EXPECT_DOUBLE_EQ(CallsOf("Late").back().deltaTime, 0.25);
}

TEST_F(TimelineTest, ResumeWhilePlayingOrStoppedChangesNothing) {
    TimelinePlayer& player = MakePlayer("timelines/two_clips");
    // On a stopped player Resume must not act as Play: frame 1 passes without a call, and the
    // playback below opens in frame 2.
    player.Resume();
    EXPECT_EQ(player.State(), TimelinePlayState::Stopped);
    Step();
    EXPECT_TRUE(g_calls.empty());

    player.Play();
    Step(2);
    player.Resume();
    EXPECT_EQ(player.State(), TimelinePlayState::Playing);
    EXPECT_DOUBLE_EQ(player.CurrentTime(), 0.25);
    Step();
    EXPECT_DOUBLE_EQ(player.CurrentTime(), 0.5);
    EXPECT_THAT(FramesOf("A"), ElementsAre(2, 3, 4));
    EXPECT_EQ(CallsOf("A").back().serial, 3);
}

struct WrapCase {
    const char* name;
    TimelineWrapMode mode;
    int stops;
    TimelinePlayState state;
    double time;
    size_t aStarts;
};

// GoogleTest finds this through the parameter's namespace when it prints a case, so it must stay
// beside WrapCase; without it the raw bytes would be printed.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapModeTest : public TimelineTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapModeTest, OnlyWrapNoneStopsAtTheEndAndRaisesStoppedOnce) {
    const WrapCase& wrap = GetParam();
    TimelinePlayer& player = MakePlayer("timelines/two_clips");
    player.SetWrapMode(wrap.mode);
    int stops = 0;
    const engine::Subscription subscription = player.Stopped().Subscribe([&](TimelinePlayer& p) {
        EXPECT_EQ(&p, &player);
        // The state has to change before the event goes out, so that a subscriber reading it
        // already sees Stopped.
        EXPECT_EQ(p.State(), TimelinePlayState::Stopped);
        ++stops;
    });
    player.Play();
    Step(8);
    EXPECT_EQ(stops, wrap.stops);
    EXPECT_EQ(player.State(), wrap.state);
    EXPECT_DOUBLE_EQ(player.CurrentTime(), wrap.time);
    EXPECT_EQ(CallsOf("A", "start").size(), wrap.aStarts);
    // Holds for Loop too: B ends at the wrap, and step 8, at 0.75 in the second lap, is still
    // inside it.
    EXPECT_EQ(CallsOf("B", "end").size(), 1u);
    if (wrap.mode == TimelineWrapMode::Loop) {
        // The second lap goes on with the same behaviours.
        EXPECT_THAT(FramesOf("A"), ElementsAre(1, 2, 3, 5, 6, 7));
        EXPECT_EQ(CallsOf("A").back().serial, 6);
    }
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Timeline, WrapModeTest,
                         ::testing::Values(WrapCase{"None", TimelineWrapMode::None, 1, TimelinePlayState::Stopped, 0.0, 1},
                                           WrapCase{"Hold", TimelineWrapMode::Hold, 0, TimelinePlayState::Playing, 1.0, 1},
                                           WrapCase{"Loop", TimelineWrapMode::Loop, 0, TimelinePlayState::Playing, 0.75, 2}),
                         [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST_F(TimelineTest, PlayRestartsWithoutStoppedAndStopRaisesItOnce) {
    TimelinePlayer& player = MakePlayer("timelines/two_clips");
    int stops = 0;
    const engine::Subscription subscription = player.Stopped().Subscribe([&](TimelinePlayer&) { ++stops; });
    player.Play();
    Step(2);
    // Play on a running player takes the time back to 0 at once, before the next step.
    player.Play();
    EXPECT_EQ(stops, 0);
    EXPECT_DOUBLE_EQ(player.CurrentTime(), 0.0);
    player.Pause();
    // Stop works from Paused as well and raises the event; the second call finds the player
    // stopped and stays silent.
    player.Stop();
    player.Stop();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(player.State(), TimelinePlayState::Stopped);
    EXPECT_TRUE(player.PlayingTracks().empty());
}

// What an act done during A's second frame (frame 2, time 0.25) must leave after three steps.
// aEnds is 0 where the playback is dropped, as A then gets no OnClipEnd. lastSerial tells a new
// playback (1) from one that went on (3).
struct Interruption {
    const char* name;
    std::function<void(TimelinePlayer&)> act;
    int stops;
    TimelinePlayState state;
    std::vector<int> aFrames;
    int lastSerial;
    size_t aEnds;
    const char* error;  // expected in the error log; nullptr: no error
};

void PrintTo(const Interruption& c, std::ostream* os) { *os << c.name; }

class InterruptionTest : public TimelineTest, public ::testing::WithParamInterface<Interruption> {};

// The behaviour that asks for it is still running when its playback is dropped.
TEST_P(InterruptionTest, AClipCallbackCanEndOrRestartItsOwnPlayback) {
    const Interruption& interruption = GetParam();
    engine::LogCapture log;
    TimelinePlayer& player = MakePlayer("timelines/two_clips");
    int stops = 0;
    const engine::Subscription subscription = player.Stopped().Subscribe([&](TimelinePlayer&) { ++stops; });
    g_onFrame = [&](const Call& call, const engine::ClipFrameInfo&) {
        // The call is recorded before this runs, so frame 2 is in aFrames even if the act stops
        // the player or throws. After Play the fresh behaviour has only reached serial 1 by frame
        // 3, so the act does not fire twice.
        if (call.label == "A" && call.serial == 2) interruption.act(player);
    };
    player.Play();
    Step(3);
    EXPECT_EQ(stops, interruption.stops);
    EXPECT_EQ(player.State(), interruption.state);
    EXPECT_EQ(FramesOf("A"), interruption.aFrames);
    EXPECT_EQ(CallsOf("A").back().serial, interruption.lastSerial);
    EXPECT_EQ(CallsOf("A", "end").size(), interruption.aEnds);
    if (interruption.error) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, interruption.error));
    } else {
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Timeline, InterruptionTest,
    ::testing::Values(
        Interruption{"Stop", [](TimelinePlayer& p) { p.Stop(); }, 1, TimelinePlayState::Stopped, {1, 2}, 2, 0, nullptr},
        Interruption{"Play", [](TimelinePlayer& p) { p.Play(); }, 0, TimelinePlayState::Playing, {1, 2, 3}, 1, 0, nullptr},
        Interruption{"SetAsset", [](TimelinePlayer& p) { p.SetAsset(nullptr); }, 1, TimelinePlayState::Stopped, {1, 2}, 2, 0,
                     nullptr},
        // A throwing clip is logged and the playback goes on.
        Interruption{"Throw", [](TimelinePlayer&) { throw std::runtime_error("boom"); }, 0, TimelinePlayState::Playing,
                     {1, 2, 3}, 3, 1, "ProcessFrame of the RecordClip clip at 0s on track 'Main' threw: boom"}),
    [](const ::testing::TestParamInfo<Interruption>& info) { return std::string(info.param.name); });

TEST_F(TimelineTest, AMutedTrackIsNeitherPlayedNorListedAsPlaying) {
    TimelinePlayer& player = MakePlayer("timelines/muted");
    const auto& tracks = player.Asset()->OutputTracks();
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_FALSE(tracks[0]->Muted());
    EXPECT_TRUE(tracks[1]->Muted());
    EXPECT_TRUE(tracks[2]->Muted());  // by its group
    // Tracks() also holds groups, which OutputTracks() leaves out: the third output track is a
    // child of the group at Tracks()[2].
    EXPECT_EQ(tracks[2]->Parent(), player.Asset()->Tracks()[2].get());
    // Muting does not move the end of the timeline.
    EXPECT_DOUBLE_EQ(player.Duration(), 2.0);

    player.Play();
    EXPECT_THAT(player.PlayingTracks(), ElementsAre(tracks[0]));
    // Two seconds take nine steps, since the first is evaluated at 0 and 8 * 0.25 = 2.
    Step(9);
    EXPECT_EQ(FramesOf("A").size(), 5u);
    EXPECT_TRUE(CallsOf("B").empty());
    EXPECT_TRUE(CallsOf("C").empty());
    EXPECT_EQ(player.State(), TimelinePlayState::Stopped);
}

TEST_F(TimelineTest, ATracksBindingReachesItsClips) {
    TimelinePlayer& player = MakePlayer("timelines/muted");
    const engine::TimelineTrack& track = *player.Asset()->OutputTracks()[0];
    const auto data = std::make_shared<const MonsterData>();
    player.SetBinding(track, data);
    player.Play();
    Step();
    ASSERT_EQ(CallsOf("A").size(), 1u);
    EXPECT_EQ(CallsOf("A")[0].record, data.get());
    EXPECT_EQ(player.GetBinding(track).GetRecord<MonsterData>(), data);

    // An object binding reads null once the object is gone (at the end of the frame of its
    // Destroy), never a dangling pointer.
    engine::SceneObject& target = m_scene->CreateObject("Target");
    // Rebinding during playback reaches the running clip in its next frame, without a new Play,
    // and the object replaces the record.
    player.SetBinding(track, &target);
    Step();
    EXPECT_EQ(CallsOf("A").back().object, &target);
    EXPECT_EQ(CallsOf("A").back().record, nullptr);
    target.Destroy();
    // The object goes at the end of the first of these steps, so the second, A's fourth call, is
    // the one that must read null. The binding itself still counts as set.
    Step(2);
    ASSERT_EQ(CallsOf("A").size(), 4u);
    EXPECT_EQ(CallsOf("A").back().object, nullptr);
    EXPECT_TRUE(player.GetBinding(track).IsSet());

    // Only the output tracks of the player's own timeline can be bound.
    const auto other = engine::TimelineAsset::Load("timelines/two_clips");
    EXPECT_THROW(player.SetBinding(*other->OutputTracks()[0], data), std::invalid_argument);
    // This is the group: part of the player's own timeline, yet not an output track.
    EXPECT_THROW(player.SetBinding(*player.Asset()->Tracks()[2], data), std::invalid_argument);
    player.SetAsset(other);
    // A track outside the current timeline reads as unset here, whereas SetBinding throws for one.
    EXPECT_FALSE(player.GetBinding(track).IsSet());
}

// The time reached after three steps at scale 0: unscaled steps fall at 0, 0.25 and 0.5, scaled
// ones stay at 0.
struct UpdateCase {
    const char* name;
    engine::TimelineUpdateMode mode;
    double time;
};

void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }

class UpdateModeTest : public TimelineTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateModeTest, GameTimeStandsStillAtTimeScaleZero) {
    TimelinePlayer& player = MakePlayer("timelines/pause");
    player.SetUpdateMode(GetParam().mode);
    player.Play();
    engine::Time::SetTimeScale(0.0f);
    Step(3);
    EXPECT_DOUBLE_EQ(player.CurrentTime(), GetParam().time);
    // The clips are still called every frame, with the frame's (zero) step.
    EXPECT_EQ(CallsOf("Late").size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Timeline, UpdateModeTest,
                         ::testing::Values(UpdateCase{"GameTime", engine::TimelineUpdateMode::GameTime, 0.0},
                                           UpdateCase{"UnscaledGameTime", engine::TimelineUpdateMode::UnscaledGameTime, 0.5}),
                         [](const ::testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

TEST_F(TimelineTest, ATemplateSetsUpThePlayer) {
    engine::SceneObject& object = engine::Assets::LoadTemplate("templates/player")->Instantiate(*m_scene);
    auto* player = object.GetComponent<TimelinePlayer>();
    ASSERT_NE(player, nullptr);
    // Compares pointers, so it relies on Load handing out the same cached asset for the same name.
    EXPECT_EQ(player->Asset(), engine::TimelineAsset::Load("timelines/two_clips"));
    EXPECT_EQ(player->WrapMode(), TimelineWrapMode::Loop);
    EXPECT_EQ(player->UpdateMode(), engine::TimelineUpdateMode::UnscaledGameTime);
    EXPECT_EQ(player->State(), TimelinePlayState::Stopped);
}

}  // namespace
}  // namespace timeline_test
