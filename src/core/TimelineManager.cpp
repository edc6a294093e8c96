/*
 * Runs the level timeline from start to victory. StartTimeline clears what the previous run left
 * behind, prepares the player, bindings and phases, then plays and subscribes to the stop. That
 * stop starts a routine which polls the phase manager and finally triggers the victory on the
 * GameSceneManager. The subscription and the routine handle are the state that keeps an old run
 * from ending a new one.
 */
#include "src/core/TimelineManager.h"

#include "src/core/GameSceneManager.h"
#include "src/core/PhaseManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <string_view>
#include <utility>

namespace Orvane {

namespace {

// Linear search of the enum's name table; a value that is not listed gives "?".
template <typename E>
std::string_view NameOf(E value) {
    for (const auto& entry : engine::EnumNames<E>::k_names)
        if (entry.value == value) return entry.name;
    return "?";
}

}  // namespace

void TimelineManager::LoadFields(const engine::FieldReader& f) {
    f.Read("m_timelineBinding", m_timelineBinding);
    f.ReadRequired("m_timelinePlayer", m_timelinePlayer);
    f.ReadRequired("m_phaseManager", m_phaseManager);
}

void TimelineManager::StartTimeline(std::shared_ptr<const engine::TimelineAsset> timeline) {
    // A new timeline replaces the old one: setting it stops the old playback, which is no end.
    m_stopped.Reset();
    // A wait left over from the previous timeline would otherwise declare victory during the new
    // one. The exchange empties the member before the routine is stopped.
    if (m_waitingForVictory) StopRoutine(std::exchange(m_waitingForVictory, engine::RoutineHandle{}));

    m_timeline = std::move(timeline);
    m_started = true;
    engine::Log::Info("Timeline started: {}", m_timeline ? m_timeline->Path() : std::string("(none)"));

    engine::TimelinePlayer* player = m_timelinePlayer.Get();
    if (!player) {
        engine::Log::Error("TimelineManager on '{}': m_timelinePlayer is not set: the level timeline cannot play",
                           GetObject().Name());
        return;
    }
    // This and the update mode check only warn: playback goes on with the player's own settings.
    if (player->WrapMode() != engine::TimelineWrapMode::None)
        engine::Log::Warning("TimelineManager on '{}': the timeline player's wrap mode is {}, not None: the timeline never "
                             "stops, so the victory at its end never comes",
                             GetObject().Name(), NameOf(player->WrapMode()));
    if (player->UpdateMode() != engine::TimelineUpdateMode::GameTime)
        engine::Log::Warning("TimelineManager on '{}': the timeline player's update mode is {}, not GameTime: the waves run "
                             "on while the game is paused",
                             GetObject().Name(), NameOf(player->UpdateMode()));

    // The order matters: the asset is set before its tracks are bound, and both the binding and
    // the phase manager are ready before Play.
    player->SetAsset(m_timeline);
    if (auto* binding = m_timelineBinding.Get()) binding->BindPrefabToTracks(*player);
    if (auto* phases = m_phaseManager.Get()) phases->Initialize();
    // Tested only here, so without a timeline the player has still been given the empty asset and
    // the phase manager has still been initialised.
    if (!m_timeline) {
        engine::Log::Warning("TimelineManager on '{}': no level timeline: no phases, and no victory at its end",
                             GetObject().Name());
        return;
    }
    player->Play();
    m_stopped = player->Stopped().Subscribe([this](engine::TimelinePlayer&) { OnTimelineStopped(); });
}

void TimelineManager::PauseTimeline() {
    engine::Log::Info("{}", k_pauseLine);
    if (auto* player = m_timelinePlayer.Get()) player->Pause();
}

void TimelineManager::ResumeTimeline() {
    engine::TimelinePlayer* player = m_timelinePlayer.Get();
    if (!player || player->State() != engine::TimelinePlayState::Paused) return;
    engine::Log::Info("{}", k_resumeLine);
    player->Resume();
}

void TimelineManager::OnTimelineStopped() {
    // A stop that arrives while the object is inactive is not taken as the timeline's end.
    if (!GetObject().ActiveInHierarchy()) return;
    engine::Log::Info("{}", k_completedLine);
    m_waitingForVictory = StartRoutine(WaitForNoInvasionMonstersLeft());
}

engine::Routine TimelineManager::WaitForNoInvasionMonstersLeft() {
    // Asked at once, then every frame, also while the game is paused.
    for (;;) {
        // Fetched again on each pass because the reference may become empty between frames. With
        // no phase manager there is nothing to wait for, and the victory follows.
        const PhaseAlternation::PhaseManager* phases = m_phaseManager.Get();
        if (!phases || phases->NoInvasionMonstersLeft()) break;
        co_await engine::NextFrame{};
    }
    // Emptied before the victory is triggered, so a StartTimeline called from there does not try
    // to stop the routine that is still running.
    m_waitingForVictory = {};
    if (GameSceneManager* root = GameSceneManager::Instance()) root->TriggerGameVictory();
}

}  // namespace Orvane
