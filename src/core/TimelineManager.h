#pragma once
// Plays the level timeline (phases and monster spawns) from the level's first frame and declares
// the victory once it has played out. Lives on the level's timeline template with the phase
// manager and the monster spawner.
// Minimal for now: it keeps the timeline's asset path and that it was started; the timeline
// player comes with the timeline module.

#include "engine/core/Component.h"

#include <string>

namespace Orvane {

class TimelineManager : public engine::Component {
public:
    // Called once by the level root before its first frame.
    void StartTimeline(std::string timeline);

    bool IsStarted() const { return m_started; }
    const std::string& Timeline() const { return m_timeline; }

private:
    std::string m_timeline;
    bool m_started = false;
};

}  // namespace Orvane
