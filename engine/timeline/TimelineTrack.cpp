/*
 * Supplies the defaults a track kind inherits until it overrides them.
 */
#include "engine/timeline/TimelineTrack.h"

namespace engine {

void TimelineTrack::LoadFields(const FieldReader&) {}

bool TimelineTrack::AcceptsClip(const ClipAsset&) const { return true; }

}  // namespace engine
