#pragma once
// The level timeline's phase track: mining and invasion clips whose first processed frame tells
// the phase machine (PhaseManager.h) that their phase begins, with the log line
// "Start phase :MiningPhase" or "Start phase :InvasionPhase". Every playback of the timeline
// makes fresh behaviours, so each clip starts its phase once per playback however many frames it
// stays active. The clip names and colours are for the timeline's editor.

#include "src/core/PhaseManager.h"

#include "engine/assets/Color.h"
#include "engine/timeline/ClipBehaviour.h"
#include "engine/timeline/TimelineClip.h"
#include "engine/timeline/TimelineTrack.h"

#include <string>

namespace Orvane::CustomTrack::PhaseAlternation {

using Phase = Orvane::PhaseAlternation::Phase;

class AbstractPhaseBehaviour : public engine::ClipBehaviour {
public:
    void ProcessFrame(const engine::ClipFrameInfo& info, const engine::TrackBinding& binding) override;
    virtual Phase GetPhase() const = 0;

private:
    bool m_firstFrame = true;
};

class InvasionPhaseBehaviour : public AbstractPhaseBehaviour {
public:
    Phase GetPhase() const override { return Phase::InvasionPhase; }
};

class MiningPhaseBehaviour : public AbstractPhaseBehaviour {
public:
    Phase GetPhase() const override { return Phase::MiningPhase; }
};

// Phase clips neither blend, loop nor change speed.
class AbstractPhaseClip : public engine::ClipAsset {
public:
    virtual engine::Color GetClipColor() const = 0;
    virtual std::string GetClipName() const = 0;
};

class InvasionPhaseClip : public engine::BehaviourClip<InvasionPhaseBehaviour, AbstractPhaseClip> {
public:
    engine::Color GetClipColor() const override { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    std::string GetClipName() const override { return "Invasion"; }
};

class MiningPhaseClip : public engine::BehaviourClip<MiningPhaseBehaviour, AbstractPhaseClip> {
public:
    engine::Color GetClipColor() const override { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    std::string GetClipName() const override { return "Mining"; }
};

// Takes phase clips only.
class PhaseTrack : public engine::TimelineTrack {
public:
    static constexpr engine::Color k_trackColor{0.9f, 0.9f, 0.7f, 1.0f};

    bool AcceptsClip(const engine::ClipAsset& clip) const override;
};

// Registers the track and the two clip kinds with the timeline loader.
void RegisterPhaseTrack();

}  // namespace Orvane::CustomTrack::PhaseAlternation
