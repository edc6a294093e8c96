#include "src/actors/RuntimeTimelineBinding.h"

namespace Orvane::CustomTrack::MonsterSpawn {

void RuntimeTimelineBinding::BindPrefabToTracks(engine::TimelinePlayer&) {}

}  // namespace Orvane::CustomTrack::MonsterSpawn
