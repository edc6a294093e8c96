#include "src/core/TimelineManager.h"

#include "engine/core/Log.h"

namespace Orvane {

void TimelineManager::StartTimeline(std::string timeline) {
    m_timeline = std::move(timeline);
    m_started = true;
    engine::Log::Info("Timeline started: {}", m_timeline.empty() ? "(none)" : m_timeline);
}

}  // namespace Orvane
