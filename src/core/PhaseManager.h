#pragma once
// The level's phase machine. The phase track's clips (PhaseTrack.h) tell it when a mining or an
// invasion phase begins; it keeps the current phase, counts the waves of the level and those
// ended, counts the invasion monsters still alive, holds the timeline at the start of a mining
// phase until the last of them is dead, drives the wave counter, the invasion banners and the
// countdown to the next invasion in the interface, and tells its listeners of each change.
//
// Two adjacent clips of one phase play as one phase, but every invasion clip counts in the wave
// total and in the index used to find the next invasion's start.
//
// Field: "m_timelinePlayer" (required), the player of the level timeline, the one that
// TimelineManager plays.

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/timeline/TimelineClip.h"
#include "engine/timeline/TimelinePlayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Entity {
class Monster;
}

namespace Orvane::PhaseAlternation {

enum class Phase : int32_t { MiningPhase = 0, InvasionPhase = 1 };

// "MiningPhase" or "InvasionPhase".
std::string_view PhaseName(Phase phase);

class PhaseManager : public engine::Component {
public:
    PhaseManager();
    ~PhaseManager() override;

    // Raised after every phase change with the new phase.
    engine::Event<Phase> PhaseChanged;

    Phase CurrentPhase() const { return m_currentPhase; }
    // 0-based index of the current or next wave, that is the number of waves ended.
    int32_t CurrentInvasionIndex() const { return m_currentInvasionIndex; }
    // Invasion clips on the unmuted phase tracks of the timeline.
    int32_t InvasionPhaseCount() const { return m_invasionPhaseCount; }
    // Invasion monsters spawned and not yet dead.
    int32_t InvasionMonstersAlive() const { return m_invasionMonsterAlives; }
    // A mining clip has begun while invasion monsters lived: the timeline is held.
    bool IsWaitingToStartMiningPhase() const { return m_waitToStartMiningPhase; }

    // Counts the waves of the timeline set on the player and shows the wave counter (0 of N).
    void Initialize();
    // A phase clip's first frame.
    void StartPhase(Phase newPhase);
    // Monsters spawned at a portal or around the elevator; each one counts until its MonsterDie.
    void AddMonstersInInvasionList(const std::vector<engine::SceneObject*>& newMonsters);
    bool NoInvasionMonstersLeft() const { return m_invasionMonsterAlives == 0; }
    // Monsters that the portal with this tag releases during the current wave: the forecasts of
    // the Portal clips with this tag on the unmuted monster spawn tracks, from the player's time
    // on, within the current wave's invasion clip; 0 without one.
    int32_t GetMonsterCountInPhase(std::string_view tag) const;
    // The index-th invasion clip over the unmuted phase tracks, in order; nullptr when there are
    // fewer or no timeline.
    const engine::TimelineClip* GetCurrentInvasionClip(int32_t index) const;

    // What the countdown shows now: seconds from the player's time to the next invasion's start,
    // 0 during an invasion, while held and after the last wave.
    float NextInvasionCountdown() const;

    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFrame() override;

private:
    struct MonsterWatch;

    void SetPhase(Phase phase);
    void OnInvasionMonsterDie(uint64_t watch);
    const engine::TimelineAsset* Timeline() const;

    engine::Ref<engine::TimelinePlayer> m_timelinePlayer;
    Phase m_currentPhase = Phase::MiningPhase;
    int32_t m_invasionMonsterAlives = 0;
    bool m_waitToStartMiningPhase = false;
    int32_t m_currentInvasionIndex = 0;
    int32_t m_invasionPhaseCount = 0;
    bool m_firstPhaseStarted = false;
    float m_nextInvasionStart = 0.0f;

    // One subscription per monster passed in, dropped when that monster dies.
    std::vector<std::unique_ptr<MonsterWatch>> m_watches;
    uint64_t m_nextWatch = 0;
};

}  // namespace Orvane::PhaseAlternation
