/*
 * Default for clip kinds that have no parameters to read.
 */
#include "engine/timeline/TimelineClip.h"

namespace engine {

void ClipAsset::LoadFields(const FieldReader&) {}

}  // namespace engine
