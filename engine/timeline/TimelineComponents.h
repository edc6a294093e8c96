#pragma once
// Registers the timeline components under their type names, so that templates and scenes can name
// them ("TimelinePlayer"), and the engine's own track and clip kinds ("PropertyTrack",
// "PropertyClip", PropertyClip.h). Safe to call more than once.

namespace engine {

void RegisterTimelineComponents();

}  // namespace engine
