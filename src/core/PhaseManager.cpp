/*
 * Turns phase clip starts and monster deaths into phase changes. StartPhase drops repeats and
 * either switches at once through SetPhase or, when mining is due while invasion monsters live,
 * pauses the timeline; the last death then resumes it and makes the postponed switch. SetPhase
 * alone advances the wave index, which the wave counter, the countdown and the monster forecast
 * depend on. Initialize has to run with the timeline already set on the player, or the wave total
 * is 0.
 */
#include "src/core/PhaseManager.h"

#include "src/actors/Monster.h"
#include "src/actors/MonsterSpawnTrack.h"
#include "src/core/GameSceneManager.h"
#include "src/core/Maths.h"
#include "src/core/PhaseTrack.h"
#include "src/core/TimelineManager.h"
#include "src/ui/GameUIManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace Orvane::PhaseAlternation {

namespace {

using Orvane::CustomTrack::PhaseAlternation::InvasionPhaseClip;
using Orvane::CustomTrack::PhaseAlternation::PhaseTrack;

GameUI::GameUIManager* Interface() {
    const GameSceneManager* root = GameSceneManager::Instance();
    return root ? root->GameUI() : nullptr;
}

TimelineManager* LevelTimeline() {
    const GameSceneManager* root = GameSceneManager::Instance();
    return root ? root->TimelineManager() : nullptr;
}

}  // namespace

std::string_view PhaseName(Phase phase) {
    switch (phase) {
        case Phase::MiningPhase: return "MiningPhase";
        case Phase::InvasionPhase: return "InvasionPhase";
    }
    return "UnknownPhase";
}

struct PhaseManager::MonsterWatch {
    uint64_t id = 0;
    engine::Subscription subscription;
};

// Defined here, where MonsterWatch is complete: the header only declares it, and the vector of
// unique_ptr needs the full type to destroy its elements.
PhaseManager::PhaseManager() = default;
PhaseManager::~PhaseManager() = default;

void PhaseManager::LoadFields(const engine::FieldReader& f) { f.ReadRequired("m_timelinePlayer", m_timelinePlayer); }

const engine::TimelineAsset* PhaseManager::Timeline() const {
    const engine::TimelinePlayer* player = m_timelinePlayer.Get();
    return player ? player->Asset().get() : nullptr;
}

void PhaseManager::Initialize() {
    int32_t count = 0;
    if (const engine::TimelineAsset* timeline = Timeline()) {
        for (const engine::TimelineTrack* track : timeline->OutputTracks()) {
            // The track and clip tests match those in GetCurrentInvasionClip; if they differed,
            // the total and the index would count different clips.
            if (track->Muted() || !track->As<PhaseTrack>()) continue;
            count += static_cast<int32_t>(std::count_if(track->Clips().begin(), track->Clips().end(), [](const auto& clip) {
                return clip.template AssetAs<InvasionPhaseClip>() != nullptr;
            }));
        }
    }
    m_invasionPhaseCount = count;
    if (auto* ui = Interface()) ui->SetWave(m_currentInvasionIndex, m_invasionPhaseCount);
}

const engine::TimelineClip* PhaseManager::GetCurrentInvasionClip(int32_t index) const {
    const engine::TimelineAsset* timeline = Timeline();
    if (!timeline || index < 0) return nullptr;
    // Counts matching clips across tracks in track order: with two clips on the first track and
    // one on the second, index 2 gives the second track's clip and index 3 gives null.
    int32_t seen = 0;
    for (const engine::TimelineTrack* track : timeline->OutputTracks()) {
        if (track->Muted() || !track->As<PhaseTrack>()) continue;
        for (const engine::TimelineClip& clip : track->Clips()) {
            if (!clip.AssetAs<InvasionPhaseClip>()) continue;
            if (seen == index) return &clip;
            ++seen;
        }
    }
    return nullptr;
}

int32_t PhaseManager::GetMonsterCountInPhase(std::string_view tag) const {
    using Orvane::CustomTrack::MonsterSpawn::AbstractMonsterSpawnClip;
    using Orvane::CustomTrack::MonsterSpawn::MonsterSpawnTrack;
    using Orvane::CustomTrack::MonsterSpawn::SpawnZone;

    // Between waves the index already points at the coming wave, so the forecast then covers that
    // one.
    const engine::TimelineClip* invasion = GetCurrentInvasionClip(m_currentInvasionIndex);
    const engine::TimelineAsset* timeline = Timeline();
    if (!invasion || !timeline) return 0;
    const double now = m_timelinePlayer ? m_timelinePlayer->CurrentTime() : 0.0;
    int32_t count = 0;
    for (const engine::TimelineTrack* track : timeline->OutputTracks()) {
        if (track->Muted() || !track->As<MonsterSpawnTrack>()) continue;
        for (const engine::TimelineClip& clip : track->Clips()) {
            const auto* spawn = clip.AssetAs<AbstractMonsterSpawnClip>();
            if (!spawn) continue;
            const auto& behaviour = spawn->GetSpawnBehaviour();
            if (behaviour.SpawnZone() != SpawnZone::Portal || behaviour.SpawnPortalTag() != tag) continue;
            count = Utils::Maths::SaturatingAdd(count, spawn->GetEnemyCountWithinInvasion(now, *invasion, clip));
        }
    }
    return count;
}

// m_currentPhase starts as MiningPhase, so without m_firstPhaseStarted an opening mining clip
// would look like a repeat and neither set the countdown nor raise PhaseChanged.
void PhaseManager::StartPhase(Phase newPhase) {
    // Two adjacent clips of one phase play as one phase.
    if (m_firstPhaseStarted && newPhase == m_currentPhase) return;
    m_firstPhaseStarted = true;
    // Only a switch to mining can be held back. With 3 monsters alive the current phase stays
    // InvasionPhase until their deaths bring the count to 0.
    if (newPhase == Phase::InvasionPhase || m_invasionMonsterAlives <= 0) {
        SetPhase(newPhase);
        return;
    }
    // The wave goes on until its last monster dies; the timeline, and every spawn with it, waits.
    m_waitToStartMiningPhase = true;
    if (auto* timeline = LevelTimeline()) timeline->PauseTimeline();
}

void PhaseManager::SetPhase(Phase phase) {
    GameUI::GameUIManager* ui = Interface();
    if (m_currentPhase == Phase::InvasionPhase) {
        // Leaving an invasion ends its wave, and this has to come before the lookup of the next
        // clip below: after the first of 3 waves the counter gets 1 of 3 and the countdown aims at
        // clip 1.
        ++m_currentInvasionIndex;
        if (ui) {
            ui->SetWave(m_currentInvasionIndex, m_invasionPhaseCount);
            ui->OpenInvasionEndScreen();
        }
    }
    m_currentPhase = phase;
    if (phase == Phase::InvasionPhase) {
        if (ui) ui->OpenInvasionStartScreen();
        // A negative start means no countdown. It stays set while a mining phase is held back, as
        // that phase has not been entered yet.
        m_nextInvasionStart = -1.0f;
    } else {
        const engine::TimelineClip* next = GetCurrentInvasionClip(m_currentInvasionIndex);
        m_nextInvasionStart = next ? static_cast<float>(next->Start()) : -1.0f;
    }
    // Raised last, so listeners that query the manager see the new phase, wave index and
    // countdown.
    PhaseChanged.Raise(m_currentPhase);
}

void PhaseManager::AddMonstersInInvasionList(const std::vector<engine::SceneObject*>& newMonsters) {
    for (engine::SceneObject* object : newMonsters) {
        Entity::Monster* monster = object ? object->GetComponent<Entity::Monster>() : nullptr;
        if (!monster) {
            // Counted, it could never die, and the timeline would wait for it for ever.
            engine::Log::Warning("PhaseManager on '{}': an invasion monster without a Monster component is not counted",
                                 GetObject().Name());
            continue;
        }
        ++m_invasionMonsterAlives;
        auto watch = std::make_unique<MonsterWatch>();
        watch->id = m_nextWatch++;
        const uint64_t id = watch->id;
        watch->subscription = monster->MonsterDie.Subscribe([this, id](Entity::Monster&) { OnInvasionMonsterDie(id); });
        m_watches.push_back(std::move(watch));
    }
}

void PhaseManager::OnInvasionMonsterDie(uint64_t watch) {
    --m_invasionMonsterAlives;
    // Each watch hears one death: a pooled monster that comes back is passed in anew.
    const auto it = std::find_if(m_watches.begin(), m_watches.end(), [watch](const auto& w) { return w->id == watch; });
    if (it != m_watches.end()) m_watches.erase(it);
    if (m_invasionMonsterAlives > 0) return;
    m_invasionMonsterAlives = 0;
    // A held mining clip has already made its StartPhase call, so the switch has to be made from
    // here; otherwise the level would stay in the invasion phase.
    if (!m_waitToStartMiningPhase) return;
    m_waitToStartMiningPhase = false;
    if (auto* timeline = LevelTimeline()) timeline->ResumeTimeline();
    // The wave ends only now, with its banner and the countdown to the next one.
    SetPhase(Phase::MiningPhase);
}

float PhaseManager::NextInvasionCountdown() const {
    if (m_nextInvasionStart < 0.0f) return 0.0f;
    const engine::TimelinePlayer* player = m_timelinePlayer.Get();
    const float now = player ? static_cast<float>(player->CurrentTime()) : 0.0f;
    // Both times are on the player's clock: a start at 90 with the player at 72.5 gives 17.5.
    return m_nextInvasionStart - now;
}

void PhaseManager::OnFrame() {
    if (auto* ui = Interface()) ui->SetTimer(NextInvasionCountdown());
}

}  // namespace Orvane::PhaseAlternation
