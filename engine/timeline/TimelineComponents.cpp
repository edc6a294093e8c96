#include "engine/timeline/TimelineComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/timeline/TimelinePlayer.h"

namespace engine {

void RegisterTimelineComponents() { ComponentRegistry::Register<TimelinePlayer>("TimelinePlayer"); }

}  // namespace engine
