/*
 * Adds the timeline player component and the property track and clip kinds to the registries,
 * under the type names that data files use.
 */
#include "engine/timeline/TimelineComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/timeline/PropertyClip.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/timeline/TimelineRegistry.h"

namespace engine {

void RegisterTimelineComponents() {
    ComponentRegistry::Register<TimelinePlayer>("TimelinePlayer");
    TimelineRegistry::RegisterTrack<PropertyTrack>("PropertyTrack");
    TimelineRegistry::RegisterClip<PropertyClip>("PropertyClip");
}

}  // namespace engine
