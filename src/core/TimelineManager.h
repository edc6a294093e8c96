#pragma once
// Plays the level timeline (phases and monster spawns) from the level's first frame, pauses and
// resumes it for the phase machine, and declares the victory once it has played out and no
// invasion monster is left. Lives on the level's timeline template with its timeline player, the
// phase manager and the monster spawner.
//
// The victory needs the player to stop at the timeline's end: a level's player plays on game time
// with wrap mode None, and StartTimeline warns when it is set otherwise.
//
// Fields: "m_timelineBinding" (optional: with none, no spawn track is bound), "m_timelinePlayer"
// and "m_phaseManager" (required).

#include "src/actors/RuntimeTimelineBinding.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"

#include <memory>

namespace Orvane::PhaseAlternation {
class PhaseManager;
}

namespace Orvane {

class TimelineManager : public engine::Component {
public:
    static constexpr const char* k_pauseLine = "Pause timeline";
    static constexpr const char* k_resumeLine = "Resume timeline";
    static constexpr const char* k_completedLine = "Timeline completed";

    // Called once by the level root before its first frame: sets the timeline on the player,
    // binds the spawn tracks, initialises the phase manager and plays. Called again, it starts
    // the new timeline afresh; the old one's stop is not taken for its end.
    void StartTimeline(std::shared_ptr<const engine::TimelineAsset> timeline);
    // For the phase machine: the timeline, and every clip on it, stands still.
    void PauseTimeline();
    // Only from paused; otherwise nothing, not even the log line.
    void ResumeTimeline();

    bool IsStarted() const { return m_started; }
    const std::shared_ptr<const engine::TimelineAsset>& Timeline() const { return m_timeline; }
    engine::TimelinePlayer* Player() const { return m_timelinePlayer.Get(); }

    void LoadFields(const engine::FieldReader& f) override;

private:
    void OnTimelineStopped();
    engine::Routine WaitForNoInvasionMonstersLeft();

    engine::Ref<CustomTrack::MonsterSpawn::RuntimeTimelineBinding> m_timelineBinding;
    engine::Ref<engine::TimelinePlayer> m_timelinePlayer;
    engine::Ref<PhaseAlternation::PhaseManager> m_phaseManager;

    std::shared_ptr<const engine::TimelineAsset> m_timeline;
    bool m_started = false;
    engine::Subscription m_stopped;
    engine::RoutineHandle m_waitingForVictory{};
};

}  // namespace Orvane
