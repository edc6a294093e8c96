/*
 * Checks loading timeline files: a good one is read back through its tracks and clips, and a table
 * of broken ones must each raise an AssetError that names the file, the JSON field and the fault.
 * The table holds functions rather than results, so each load runs inside the test and can be
 * repeated. The final test covers a track name that a game cannot register.
 */
#include "TimelineTestKinds.h"

#include "engine/assets/AssetError.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

namespace timeline_test {
namespace {

using engine::AssetError;
using engine::TimelineAsset;
using ::testing::HasSubstr;

TEST_F(TimelineTest, TheGameCanReadTracksClipsAndTheirParameters) {
    const auto timeline = TimelineAsset::Load("timelines/two_clips");
    // Loading the same path again gives the same object, not a second copy.
    EXPECT_EQ(TimelineAsset::Load("timelines/two_clips"), timeline);
    EXPECT_EQ(timeline->File(), FixtureDir() + "/timelines/two_clips.json");
    ASSERT_EQ(timeline->OutputTracks().size(), 1u);
    const engine::TimelineTrack& track = *timeline->OutputTracks()[0];
    EXPECT_EQ(track.Kind(), "TestTrack");
    EXPECT_EQ(track.Name(), "Main");
    EXPECT_FALSE(track.Muted());
    ASSERT_NE(track.As<TestTrack>(), nullptr);
    EXPECT_EQ(track.As<TestTrack>()->Lane, 2);

    // Clips come by start time whatever their order in the file.
    ASSERT_EQ(track.Clips().size(), 2u);
    const engine::TimelineClip& first = track.Clips()[0];
    EXPECT_EQ(first.Kind(), "RecordClip");
    EXPECT_DOUBLE_EQ(first.Start(), 0.0);
    // The end is the start plus the duration, and the next clip begins at that same 0.5.
    EXPECT_DOUBLE_EQ(first.End(), 0.5);
    EXPECT_EQ(&first.Track(), &track);
    ASSERT_NE(first.AssetAs<RecordClip>(), nullptr);
    EXPECT_EQ(first.AssetAs<RecordClip>()->Parameters().Label, "A");
    // Asking for the wrong clip type gives null instead of a bad cast, so callers can probe for a
    // type.
    EXPECT_EQ(first.AssetAs<SilentClip>(), nullptr);
    EXPECT_DOUBLE_EQ(track.Clips()[1].Start(), 0.5);
}

struct BadTimeline {
    const char* name;
    std::function<void()> load;
    const char* file;   // relative to the fixture folder
    const char* field;  // JSON path; empty when the whole file is at fault
    const char* fault;
};

void PrintTo(const BadTimeline& c, std::ostream* os) { *os << c.name; }

// Only wraps the load, because the table is built during static initialisation, where an exception
// would end the program before a test runs. The path is captured by value, since the function
// outlives this call.
std::function<void()> Timeline(std::string path) {
    return [path] { TimelineAsset::Load(path); };
}

// Indices in field paths count from zero and repeat for nested tracks:
// "tracks[1].tracks[0].fields.Lane" is the Lane field of the first track inside the second one, a
// group. In PlayerReference the error names the template that holds the reference, not the
// timeline that is missing. The faults are compared as substrings, so a message may say more.
const BadTimeline k_badTimelines[] = {
    {"UnknownTrack", Timeline("bad/unknown_track"), "bad/unknown_track.json", "tracks[0].type", "unknown track type \"Nope\""},
    {"UnknownClip", Timeline("bad/unknown_clip"), "bad/unknown_clip.json", "tracks[0].clips[0].type", "unknown clip type \"Nope\""},
    {"NegativeDuration", Timeline("bad/negative_duration"), "bad/negative_duration.json", "tracks[0].clips[1].duration",
     "must be a number of seconds >= 0, got -2"},
    {"MissingStart", Timeline("bad/missing_start"), "bad/missing_start.json", "tracks[0].clips[0].start", "missing required field"},
    {"ClipFieldTypo", Timeline("bad/clip_field_typo"), "bad/clip_field_typo.json", "tracks[0].clips[0].fields.Lenght",
     "unknown field (not read by RecordClip)"},
    {"TrackFieldInGroup", Timeline("bad/track_field_type"), "bad/track_field_type.json", "tracks[1].tracks[0].fields.Lane",
     "expected an integer, got \"left\""},
    {"ClipOnWrongTrack", Timeline("bad/wrong_clip_kind"), "bad/wrong_clip_kind.json", "tracks[0].clips[0].type",
     "a PickyTrack track does not take SilentClip clips"},
    {"GroupWithClips", Timeline("bad/group_with_clips"), "bad/group_with_clips.json", "tracks[0].clips",
     "a Group track holds tracks, not clips"},
    {"NotATimeline", Timeline("bad/not_a_timeline"), "bad/not_a_timeline.json", "kind", "expected a timeline file, got \"record\""},
    {"MissingFile", Timeline("timelines/nothing"), "timelines/nothing.json", "", "file not found"},
    {"PlayerReference", [] { engine::Assets::LoadTemplate("templates/bad_player")->Instantiate(); }, "templates/bad_player.json",
     "components[0].fields.timeline", "cannot load \"@timelines/nothing\""},
};

class BadTimelineTest : public TimelineTest, public ::testing::WithParamInterface<BadTimeline> {};

TEST_P(BadTimelineTest, StopsWithOneErrorNamingTheFileAndField) {
    const BadTimeline& bad = GetParam();
    const std::string file = FixtureDir() + "/" + bad.file;
    // A failed load caches nothing: the second attempt fails the same way.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        try {
            bad.load();
            // Records the failure without throwing, so it does not land in the catch below. An
            // exception of another type is not caught here either, and GoogleTest reports it as a
            // failure.
            ADD_FAILURE() << "no AssetError";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File(), file);
            EXPECT_EQ(e.Field(), bad.field);
            EXPECT_THAT(e.what(), HasSubstr(bad.fault));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Timeline, BadTimelineTest, ::testing::ValuesIn(k_badTimelines),
                         [](const ::testing::TestParamInfo<BadTimeline>& info) { return std::string(info.param.name); });

TEST(TimelineRegistryTest, GroupIsTheEnginesOwnTrackKind) {
    // The type itself is an ordinary track kind; it is the name "Group" that is refused, so a game
    // cannot replace the built-in group track.
    EXPECT_THROW(engine::TimelineRegistry::RegisterTrack<TestTrack>("Group"), std::logic_error);
}

}  // namespace
}  // namespace timeline_test
