/*
 * Empty defaults for the virtual calls, so a behaviour overrides just those it needs and callers
 * can make each call without checking.
 */
#include "engine/timeline/ClipBehaviour.h"

#include "engine/assets/FieldReader.h"
#include "engine/timeline/TrackBinding.h"

namespace engine {

void ClipBehaviour::LoadFields(const FieldReader&) {}

void ClipBehaviour::OnClipStart(const ClipFrameInfo&, const TrackBinding&) {}

void ClipBehaviour::ProcessFrame(const ClipFrameInfo&, const TrackBinding&) {}

void ClipBehaviour::OnClipEnd(const ClipFrameInfo&, const TrackBinding&) {}

}  // namespace engine
