// The monster spawn track and its clips, played on the fixture level's timeline with the spawn
// requests routed to a recorder: what each clip kind asks for, when and where, which monsters
// count as invasion monsters, the binding of each track to its monster data, the forecasts the
// portals show and the warning of a portal tag that no portal has.

#include "game/support/PhaseFixture.h"

#include "src/actors/Monster.h"
#include "src/actors/MonsterCustomTrackData.h"
#include "src/actors/MonsterSO.h"
#include "src/actors/MonsterSpawnTrack.h"
#include "src/actors/RuntimeTimelineBinding.h"
#include "src/actors/SpawnRequests.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/timeline/TimelineAsset.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace gametest {
namespace {

using Orvane::CustomTrack::MonsterSpawn::AbstractMonsterSpawnClip;
using Orvane::CustomTrack::MonsterSpawn::ContinuousSpawnBehaviour;
using Orvane::CustomTrack::MonsterSpawn::MonsterCustomTrackData;
using Orvane::CustomTrack::MonsterSpawn::MonsterSpawnTrack;
using Orvane::CustomTrack::MonsterSpawn::RuntimeTimelineBinding;
using Orvane::CustomTrack::MonsterSpawn::SpawnBorder;
using Orvane::CustomTrack::MonsterSpawn::SpawnRequests;
using Orvane::CustomTrack::MonsterSpawn::SpawnZone;
using Orvane::Entity::Monster;
using Orvane::Entity::MonsterSO;

// Places bare monsters for every request, except at the portal tag "Nowhere", which no portal has.
class RecordingRequests : public SpawnRequests {
public:
    // One request as it was asked, with the monsters created for it. Tests use these pointers to
    // make particular monsters leave.
    struct Call {
        SpawnZone zone;
        std::string data;  // the record's path
        int borders;
        std::string tag;
        int count;
        double time;  // the player's time in the frame of the call (StepTo), -1 until known
        std::vector<Monster*> monsters;
    };

    // Each override turns its arguments into a Call with the matching zone. The sides are stored
    // as a plain integer so tests can compare the bits, and the tag stays empty because only
    // portals use one.
    Monsters OutsideCameraBounds(const MonsterSO* data, SpawnBorder borders, int count) override {
        return Record({SpawnZone::Player, data->AssetPath(), static_cast<int>(borders), "", count, Now(), {}});
    }
    Monsters AroundElevator(const MonsterSO* data, SpawnBorder borders, int count) override {
        return Record({SpawnZone::Elevator, data->AssetPath(), static_cast<int>(borders), "", count, Now(), {}});
    }
    Monsters AtPortal(const MonsterSO* data, std::string_view tag, int count) override {
        // The tag is copied into a string, since the view need not outlive the call. A portal
        // request has no sides, hence 0.
        return Record({SpawnZone::Portal, data->AssetPath(), 0, std::string(tag), count, Now(), {}});
    }

    std::deque<Call> calls;  // stays put as calls are added: tests keep pointers to them

    // Returns matching requests in the order they were made; a negative count matches any. The
    // pointers lead into `calls` and become invalid once it is cleared.
    std::vector<const Call*> With(SpawnZone zone, int count = -1) const {
        std::vector<const Call*> out;
        for (const Call& call : calls)
            if (call.zone == zone && (count < 0 || call.count == count)) out.push_back(&call);
        return out;
    }

private:
    // Marks the time as unknown. StepTo() later replaces negative times with the real one.
    static double Now() { return -1.0; }

    // Takes the call by value, fills in the monsters it creates and stores it. The returned
    // objects are what the spawning clip sees as placed. For "Nowhere" that list is empty, yet the
    // request is still recorded, so tests can count the attempts.
    Monsters Record(Call call) {
        Monsters placed;
        if (call.tag != "Nowhere") {
            engine::Scene* scene = Orvane::GameSceneManager::Instance()->GetObject().GetScene();
            for (int i = 0; i < call.count; ++i) {
                // The counter runs on across requests, so each spawned object gets its own name.
                engine::SceneObject& object = scene->CreateObject("Spawned" + std::to_string(m_made++));
                call.monsters.push_back(&object.AddComponent<Monster>());
                placed.push_back(&object);
            }
        }
        // Stored only after the loop, because the move hands the finished list of monsters over
        // with the call.
        calls.push_back(std::move(call));
        return placed;
    }
    int m_made = 0;
};

class MonsterSpawnTrackTest : public PhaseTest {
protected:
    // Requests are routed after the base set-up and before a test starts a timeline, so the
    // recorder receives them from the first frame of playback.
    void SetUp() override {
        PhaseTest::SetUp();
        SpawnRequests::Route(&m_requests);
    }
    // The route holds a pointer to a member of this fixture. It is cleared before the level is
    // torn down and before m_requests is destroyed, or it would dangle.
    void TearDown() override {
        SpawnRequests::Route(nullptr);
        PhaseTest::TearDown();
    }

    // Start(name) with the fixture's monster data on the binding (none for an empty path).
    void StartWithData(const std::string& name, const std::string& data = "data/monsters/track_data") {
        // This level starts no timeline by itself, which leaves room to put the monster data on
        // the binding before StartTimeline() begins playback.
        m_root = &LoadLevel("Level_NoTimeline");
        Binding().SetTrackMonsterData(data.empty() ? nullptr : engine::Assets::Load<MonsterCustomTrackData>(data));
        // Drops what the loading wrote, so tests judge only messages from the playback.
        m_log.Clear();
        Timelines().StartTimeline(engine::TimelineAsset::Load("timelines/" + name));
    }

    // Steps until the player's time has reached `time`, stamping each frame's requests with the
    // time the player reached in it (during its evaluation the player still shows the time
    // where the frame began).
    void StepTo(double time) {
        // At 0.25 s a frame, 2000 frames cover 500 s, so a stalled player ends in the exception
        // below instead of an endless loop. If the time has already been reached, no frame runs.
        for (int i = 0; i < 2000 && Player().CurrentTime() < time; ++i) {
            Step();
            for (auto& call : m_requests.calls)
                if (call.time < 0.0) call.time = Player().CurrentTime();
        }
        if (Player().CurrentTime() < time) throw std::runtime_error("the timeline never reached " + std::to_string(time));
    }

    RuntimeTimelineBinding& Binding() const { return *Player().GetObject().GetComponent<RuntimeTimelineBinding>(); }

    // The clip `index` of the output track named `track` of the playing timeline.
    const engine::TimelineClip& Clip(const std::string& track, size_t index) const {
        // Takes the first track of that name. An index beyond its clips throws from at(), and an
        // unknown name throws below, so a wrong fixture fails loudly.
        for (const engine::TimelineTrack* t : Player().Asset()->OutputTracks())
            if (t->Name() == track) return t->Clips().at(index);
        throw std::runtime_error("no track " + track);
    }

    // Imitates a monster leaving play: it is switched off first, then its event is raised for the
    // listeners that track it.
    static void Leave(Monster& monster) {
        monster.GetObject().SetActive(false);
        monster.MonsterDie.Raise(monster);
    }

    RecordingRequests m_requests;
};

TEST_F(MonsterSpawnTrackTest, ABurstSpawnsOnceInItsFirstFrameAndOnlyElevatorAndPortalMonstersAreInvasionMonsters) {
    StartWithData("spawn_places");
    StepTo(1.0);
    ASSERT_EQ(m_requests.calls.size(), 2u);
    const auto elevator = m_requests.With(SpawnZone::Elevator);
    const auto outside = m_requests.With(SpawnZone::Player);
    // The size checks are fatal because the lines below use element 0.
    ASSERT_EQ(elevator.size(), 1u);
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(elevator[0]->count, 5);
    // The sides are single bits, so four of them together give 1 + 2 + 4 + 8 = 15.
    EXPECT_EQ(elevator[0]->borders, 15) << "all four sides by default";
    EXPECT_EQ(elevator[0]->data, "data/monsters/walker");
    EXPECT_EQ(outside[0]->count, 5);
    EXPECT_EQ(outside[0]->borders, static_cast<int>(SpawnBorder::Top | SpawnBorder::Left));
    EXPECT_EQ(Phases().InvasionMonstersAlive(), 5) << "the Player burst's monsters are not counted";

    // Active over several more frames, neither burst asks again; the portal burst at 2 s counts.
    StepTo(3.0);
    // Three requests in total means that two seconds of further frames added only the portal
    // burst. The pointers taken earlier stay valid across that addition because the calls sit in a
    // deque.
    ASSERT_EQ(m_requests.calls.size(), 3u);
    const auto portal = m_requests.With(SpawnZone::Portal);
    ASSERT_EQ(portal.size(), 1u);
    EXPECT_EQ(portal[0]->tag, "West");
    EXPECT_EQ(portal[0]->count, 3);
    EXPECT_EQ(portal[0]->time, 2.0);
    // The elevator's 5 plus the portal's 3.
    EXPECT_EQ(Phases().InvasionMonstersAlive(), 8);

    // When the five elevator monsters leave, the number alive drops from 8 to the portal's 3.
    for (Monster* monster : elevator[0]->monsters) Leave(*monster);
    EXPECT_EQ(Phases().InvasionMonstersAlive(), 3);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(MonsterSpawnTrackTest, AContinuousClipSpawnsOneFullDelayAfterAnotherAndAtMostOncePerFrame) {
    StartWithData("spawn_continuous");
    StepTo(6.0);

    // The spawn count identifies a clip's requests, so it must differ between the clips of this
    // timeline.
    struct Case {
        int count;  // tells the clips apart
        float delay;
        std::vector<double> times;
    };
    // Frames of 0.25 s: shorter delays give one spawn per frame, the rest kept for later frames.
    const std::vector<double> everyFrame = {2.25, 2.5, 2.75, 3.0, 3.25, 3.5, 3.75, 4.0};
    // The order must follow the clips on the "Zombies" track, because the loop index also picks
    // the clip whose delay is checked. The clips start at 2 s. A delay of 1 s therefore spawns
    // first at 3, a full delay after the start, and delays shorter than a frame spawn first at
    // 2.25.
    const std::vector<Case> cases = {
        {2, 1.0f, {3.0, 4.0, 5.0}},
        {1, 0.1f, everyFrame},
        // 0 or less is taken as 0.05: no spawn in the clip's first frame, one per frame after.
        {3, 0.05f, everyFrame},
        {4, 0.05f, everyFrame},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        std::vector<double> times;
        for (const auto* call : m_requests.With(SpawnZone::Player, c.count)) times.push_back(call->time);
        // The times can be compared exactly, since multiples of 0.25 have no rounding error in
        // binary.
        EXPECT_EQ(times, c.times) << "count " << c.count;
        const auto* clip = Clip("Zombies", i).AssetAs<AbstractMonsterSpawnClip>();
        // The cast to a reference throws if the clip is of another kind. DelayBetweenSpawn() gives
        // the delay actually used, so clips set to 0 or less report 0.05.
        const auto& behaviour = dynamic_cast<const ContinuousSpawnBehaviour&>(clip->GetSpawnBehaviour());
        EXPECT_FLOAT_EQ(behaviour.DelayBetweenSpawn(), c.delay) << "count " << c.count;
    }
    // These clips spawn outside the view, so none of their monsters count towards the invasion.
    EXPECT_EQ(Phases().InvasionMonstersAlive(), 0);
}

TEST_F(MonsterSpawnTrackTest, AMaintainClipReplacesEachMonsterThatLeavesPlayOneForOneAndNeverExceedsItsCount) {
    StartWithData("spawn_maintain");
    StepTo(1.0);
    // Both clips run in the same playback. The separate zones keep their requests apart, and the
    // second zone is examined after the first has had its deaths.
    for (const SpawnZone zone : {SpawnZone::Portal, SpawnZone::Player}) {
        SCOPED_TRACE(zone == SpawnZone::Portal ? "at a portal" : "outside the view");
        const auto first = m_requests.With(zone, 3);
        ASSERT_EQ(first.size(), 1u);
        // A copy, because the list shrinks and grows below while the recorded call stays as it
        // was.
        std::vector<Monster*> alive = first[0]->monsters;
        Step(4);
        ASSERT_EQ(m_requests.With(zone, 3).size(), 1u) << "three in play: nothing asked";

        // Replacements join the back of the list and deaths are taken from the front, so the three
        // monsters of the first request leave one after another.
        for (int death = 0; death < 3; ++death) {
            Monster* dead = alive.front();
            alive.erase(alive.begin());
            Leave(*dead);
            Step(3);
            const auto replacements = m_requests.With(zone, 1);
            // The requests add up over the passes, so the expected sizes are 1, 2 and 3. The three
            // frames in between also show that one death is not answered twice.
            ASSERT_EQ(replacements.size(), static_cast<size_t>(death + 1)) << "one replacement per death";
            EXPECT_EQ(replacements.back()->monsters.size(), 1u);
            alive.push_back(replacements.back()->monsters.front());
            // Heard again, a monster that already left changes nothing.
            dead->MonsterDie.Raise(*dead);
            // Time for a wrong extra request to appear, had the repeated event been counted as
            // another death.
            Step(2);
            EXPECT_EQ(m_requests.With(zone, 1).size(), static_cast<size_t>(death + 1));
        }
        // A request for two would mean that the clip had lost track of how many are alive.
        EXPECT_EQ(m_requests.With(zone, 2).size(), 0u) << "never more than the missing ones";
    }
    // The portal clip made 3 monsters and 3 replacements and lost 3, which leaves 3 alive.
    EXPECT_EQ(Phases().InvasionMonstersAlive(), 3 + 3 - 3) << "the portal's monsters count, those outside the view do not";
}

TEST_F(MonsterSpawnTrackTest, APortalTagThatNoPortalHasWarnsOncePerClipAndIsAskedAgain) {
    StartWithData("spawn_missing_portal");
    StepTo(3.0);
    size_t askedNowhere = 0;
    for (const auto* call : m_requests.With(SpawnZone::Portal))
        if (call->tag == "Nowhere") ++askedNowhere;
    // The maintain clip asks in the frames at 1.0, 1.25 and so on up to 3.0, which is (3 - 1) /
    // 0.25 + 1 = 9. Finding no portal does not make it give up, while the burst asks once and is
    // done.
    EXPECT_EQ(askedNowhere, 1u + 9u) << "the burst once, the maintain clip in each of its 9 frames";
    // Ten failed requests produce only two lines, one per clip. The comparison covers the order as
    // well, with the maintain clip first.
    EXPECT_EQ(LinesWith(m_log, {"no portal has the tag"}),
              (std::vector<std::string>{
                  "Monster spawn clip \"2 Portal Maintain\" on track 'Zombies' at 1 s: no portal has the tag \"Nowhere\"; it "
                  "spawns nothing until one has",
                  "Monster spawn clip \"1 Portal Burst\" on track 'Zombies' at 1 s: no portal has the tag \"Nowhere\"; it "
                  "spawns nothing until one has"}));

    // A new playback warns anew.
    m_log.Clear();
    // The same asset is started again. Both clips must warn once more, so the memory of having
    // warned belongs to a playback and not to the asset.
    Timelines().StartTimeline(engine::TimelineAsset::Load("timelines/spawn_missing_portal"));
    StepTo(2.0);
    EXPECT_EQ(CountWith(m_log, "no portal has the tag"), 2u);
}

TEST_F(MonsterSpawnTrackTest, EachTrackIsBoundToTheFirstEntryOfItsKindAndAnUnboundTrackSpawnsNothing) {
    // What one track should be bound to, and the count that identifies its burst among the
    // requests.
    struct Case {
        std::string track;
        std::string data;  // the bound record, "" for none
        int count;         // its burst's count
    };
    const std::vector<Case> withData = {
        {"Zombies", "data/monsters/walker", 1},  // the first of two Zombie entries
        {"Bats", "data/monsters/flyer", 2},
        {"Giants", "", 3},    // no entry of its kind
        {"Armoured", "", 4},  // an entry without data
    };
    // Without data on the binding no track is bound, not even those whose kinds have entries in
    // the other round.
    const std::vector<Case> withoutData = {{"Zombies", "", 1}, {"Bats", "", 2}, {"Giants", "", 3}, {"Armoured", "", 4}};

    for (const auto& [data, cases] : {std::pair{std::string("data/monsters/track_data"), withData}, std::pair{std::string(), withoutData}}) {
        SCOPED_TRACE(data.empty() ? "no track data" : data);
        // Both rounds use the same counts, so requests left from the first would be mistaken for
        // those of the second.
        m_requests.calls.clear();
        StartWithData("spawn_binding", data);
        // The bursts have had their chance to ask after two frames, so a missing request below
        // means that the track spawns nothing.
        Step(2);
        for (const Case& c : cases) {
            const engine::TrackBinding& binding = Player().GetBinding(Clip(c.track, 0).Track());
            EXPECT_EQ(binding.IsSet(), !c.data.empty()) << c.track;
            const auto record = binding.GetRecord<MonsterSO>();
            EXPECT_EQ(record ? record->AssetPath() : "", c.data) << c.track;
            const auto calls = m_requests.With(SpawnZone::Player, c.count);
            // An unbound track makes no request at all, as opposed to one with empty data. It is
            // fatal so that the record is read only when a request exists.
            ASSERT_EQ(calls.size(), c.data.empty() ? 0u : 1u) << c.track;
            if (!calls.empty()) {
                EXPECT_EQ(calls[0]->data, c.data) << c.track;
            }
        }
        // A track without monster data is an accepted state and must not be logged as an error.
        EXPECT_EQ(ErrorCount(m_log), 0u);
    }
}

TEST_F(MonsterSpawnTrackTest, ForecastsCountTheSpawnsOfAClipWithinAnInvasionFromNowOn) {
    // A level is loaded, but this timeline is not played. The forecast is worked out from the
    // clips and the given time alone.
    m_root = &LoadLevel("Level_NoTimeline");
    const auto timeline = engine::TimelineAsset::Load("timelines/spawn_forecast");
    const engine::TimelineTrack& invasions = *timeline->OutputTracks()[0];
    const engine::TimelineTrack& spawns = *timeline->OutputTracks()[1];

    // Picks a spawn clip and an invasion clip by index and gives the time to forecast from. `why`
    // is printed when the number is wrong.
    struct Case {
        size_t spawn;     // clip of the spawn track
        size_t invasion;  // clip of the invasion track
        double now;
        int expected;
        const char* why;
    };
    // Invasions: 0-10, 4-5, 4-10, 20-30. Spawn clips 0-10: continuous delay 1 count 2, delay 3
    // count 2, delay 0, delay -2 and delay 0.05 count 1, maintain 3; bursts of 4 at 3 and 25.
    const std::vector<Case> cases = {
        {0, 0, 0.0, 10 * 2, "covered from its start: one spawn per second after the start"},
        {1, 1, 0.0, 0, "first spawn time 6, after the invasion's end at 5"},
        {1, 2, 0.0, 2 * 2, "first snapped to 6, counted with 9"},
        {1, 0, 0.0, 3 * 2, "3, 6 and 9"},
        {0, 0, 2.5, 8 * 2, "from now: 3 to 10"},
        {2, 0, 0.0, 200, "a delay of 0 forecasts as 0.05"},
        {3, 0, 0.0, 200, "so does a negative one"},
        {4, 0, 0.0, 200, "0.05 itself"},
        {5, 0, 0.0, 0, "a maintain clip forecasts none"},
        {6, 0, 0.0, 4, "a burst within the invasion"},
        {6, 0, 3.5, 0, "a burst before now"},
        {6, 3, 0.0, 0, "a burst before the invasion"},
        {7, 2, 0.0, 0, "a burst after the invasion"},
        {7, 3, 0.0, 4, "a burst within a later invasion"},
        {7, 3, 25.0, 4, "a burst at now itself"},
    };
    // A spawn counts if it lies within both clips and not before now. With a delay of 3 the spawns
    // fall at 3, 6 and 9: the invasion 4-10 takes 6 and 9, two spawns of 2 = 4. A delay of 0.05
    // over 10 s gives 200, because the forecast ignores the limit of one spawn per frame that
    // playback has.
    for (const Case& c : cases) {
        const engine::TimelineClip& spawn = spawns.Clips().at(c.spawn);
        const auto* clip = spawn.AssetAs<AbstractMonsterSpawnClip>();
        EXPECT_EQ(clip->GetEnemyCountWithinInvasion(c.now, invasions.Clips().at(c.invasion), spawn), c.expected) << c.why;
    }

    // The forecasts above wrote to the log too, so it is emptied to leave the line of the single
    // call below.
    m_log.Clear();
    const engine::TimelineClip& everyThird = spawns.Clips()[1];
    // Called for its log line only. The first spawn at or after the invasion's start at 4 is 6,
    // and it is reported although it falls past the end at 5 and adds nothing to the count.
    everyThird.AssetAs<AbstractMonsterSpawnClip>()->GetEnemyCountWithinInvasion(0.0, invasions.Clips()[1], everyThird);
    EXPECT_EQ(LinesWith(m_log, {"First spawn time: "}), (std::vector<std::string>{"First spawn time: 6"}));
}

TEST_F(MonsterSpawnTrackTest, ClipNamesAndColoursFollowTheirKindCountAndZone) {
    m_root = &LoadLevel("Level_NoTimeline");
    const auto timeline = engine::TimelineAsset::Load("timelines/spawn_portal_counts");
    const engine::TimelineTrack& track = *timeline->OutputTracks()[1];
    // Fatal, because the next line dereferences the cast result.
    ASSERT_NE(track.As<MonsterSpawnTrack>(), nullptr);
    EXPECT_EQ(track.As<MonsterSpawnTrack>()->MonsterType, Orvane::Entity::MonsterType::Zombie);
    struct Case {
        size_t clip;
        std::string name;
        engine::Color color;
    };
    // A name is built from the count, the zone and the kind, in that order. The colour follows the
    // kind alone: the portal burst and the elevator burst are both blue.
    for (const Case& c : {Case{0, "9 Portal Burst", {0, 0, 1, 1}}, Case{1, "1 Portal Continuous", {1, 235.0f / 255, 4.0f / 255, 1}},
                          Case{2, "3 Portal Maintain", {1, 0, 0, 1}}, Case{5, "5 Elevator Burst", {0, 0, 1, 1}}}) {
        const auto* clip = track.Clips().at(c.clip).AssetAs<AbstractMonsterSpawnClip>();
        EXPECT_EQ(clip->GetClipName(), c.name);
        EXPECT_EQ(clip->ClipColor().r, c.color.r) << c.name;
        EXPECT_EQ(clip->ClipColor().g, c.color.g) << c.name;
        EXPECT_EQ(clip->ClipColor().b, c.color.b) << c.name;
    }
}

TEST_F(MonsterSpawnTrackTest, APortalsCountSumsThePortalClipsWithItsTagOnTheUnmutedTracksForTheCurrentWave) {
    StartWithData("spawn_portal_counts");
    // A playback time with the monsters still to come at each portal.
    struct Moment {
        double time;
        int west;
        int east;
    };
    // West: a burst of 4 at 12 and one every 2 s from 10 to 20 (5 of them); the mining-time
    // burst of 9, the maintain clip and the muted tracks' bursts do not count.
    const std::vector<Moment> moments = {{0.0, 4 + 5, 7}, {11.0, 4 + 5, 7}, {13.0, 4, 0}, {19.0, 1, 0}};
    // The times must rise, because StepTo() only moves forward. At 13 s the burst at 12 is past
    // and the spawns at 14, 16, 18 and 20 remain, giving 4; at 19 s only the one at 20 is left.
    // The counts at 0 s show that a wave is announced before it begins.
    for (const Moment& m : moments) {
        StepTo(m.time);
        EXPECT_EQ(Phases().GetMonsterCountInPhase("West"), m.west) << "at " << m.time << " s";
        EXPECT_EQ(Phases().GetMonsterCountInPhase("East"), m.east) << "at " << m.time << " s";
        // A tag that no clip uses gives 0 rather than an error.
        EXPECT_EQ(Phases().GetMonsterCountInPhase("North"), 0) << "at " << m.time << " s";
    }
    EXPECT_EQ(Phases().GetMonsterCountInPhase(""), 0) << "the Elevator clip has no tag";
}

TEST_F(MonsterSpawnTrackTest, BadSpawnFieldsStopTheLoadNamingTheFileAndTheField) {
    m_root = &LoadLevel("Level_NoTimeline");
    // A faulty timeline and the part of the message that names the field and its problem.
    struct Case {
        std::string file;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"spawn_border_too_big", "tracks[0].clips[0].fields._spawnBorder: expected the sides as an integer 0..15"},
        {"spawn_border_unknown_side", "tracks[0].clips[0].fields._spawnBorder: unknown side \"Up\""},
        {"spawn_border_text", "tracks[0].clips[0].fields._spawnBorder: expected the sides as an integer 0..15 or a list"},
        {"spawn_count_negative", "tracks[0].clips[0].fields._enemyCount: must be 0 or more"},
        {"spawn_track_without_kind", "tracks[0].fields.MonsterType: missing required field"},
    };
    for (const Case& c : cases) {
        try {
            engine::TimelineAsset::Load("timelines/bad/" + c.file);
            // ADD_FAILURE() records the failure and goes on, so the remaining files are still
            // tried; FAIL() would leave the test at the first one.
            ADD_FAILURE() << c.file << " loaded";
        } catch (const engine::AssetError& e) {
            const std::string what = e.what();
            // Both fragments are searched for within the text, so the message may say more. It
            // must lead a content author to the file and to the exact field, such as
            // tracks[0].clips[0].fields._enemyCount.
            EXPECT_NE(what.find("timelines/bad/" + c.file + ".json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace gametest
