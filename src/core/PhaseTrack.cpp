/*
 * Passes the start of each phase clip to the level's PhaseManager and makes the track and its
 * clips loadable by name.
 */
#include "src/core/PhaseTrack.h"

#include "src/core/GameSceneManager.h"

#include "engine/core/Log.h"
#include "engine/timeline/TimelineRegistry.h"

namespace Orvane::CustomTrack::PhaseAlternation {

void AbstractPhaseBehaviour::ProcessFrame(const engine::ClipFrameInfo&, const engine::TrackBinding&) {
    if (!m_firstFrame) return;
    // Spent before the manager is looked up, so a first frame without a level root still uses up
    // the clip's one start.
    m_firstFrame = false;
    const Phase phase = GetPhase();
    engine::Log::Info("Start phase :{}", Orvane::PhaseAlternation::PhaseName(phase));
    if (const GameSceneManager* root = GameSceneManager::Instance())
        if (auto* phases = root->PhaseManager()) phases->StartPhase(phase);
}

bool PhaseTrack::AcceptsClip(const engine::ClipAsset& clip) const {
    // Any class derived from AbstractPhaseClip passes, so a new kind of phase clip needs no change
    // here.
    return dynamic_cast<const AbstractPhaseClip*>(&clip) != nullptr;
}

void RegisterPhaseTrack() {
    engine::TimelineRegistry::RegisterTrack<PhaseTrack>("PhaseTrack");
    engine::TimelineRegistry::RegisterClip<InvasionPhaseClip>("InvasionPhaseClip");
    engine::TimelineRegistry::RegisterClip<MiningPhaseClip>("MiningPhaseClip");
}

}  // namespace Orvane::CustomTrack::PhaseAlternation
