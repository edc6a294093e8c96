#pragma once
// On the level's timeline template: before the level timeline plays, gives each monster spawn
// track the monster data of its kind.
// Minimal for now: timelines hold no monster spawn tracks yet, so there is nothing to bind.

#include "engine/core/Component.h"
#include "engine/timeline/TimelinePlayer.h"

namespace Orvane::CustomTrack::MonsterSpawn {

class RuntimeTimelineBinding : public engine::Component {
public:
    // Called by TimelineManager::StartTimeline once the timeline is set on the player, before it plays.
    void BindPrefabToTracks(engine::TimelinePlayer& player);
};

}  // namespace Orvane::CustomTrack::MonsterSpawn
