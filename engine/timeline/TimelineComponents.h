#pragma once
// Registers the timeline components under their type names, so that templates and scenes can name
// them ("TimelinePlayer"). Safe to call more than once.

namespace engine {

void RegisterTimelineComponents();

}  // namespace engine
