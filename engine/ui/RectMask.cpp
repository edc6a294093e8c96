/*
 * Ensures the mask has a rectangle to clip to.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask::OnCreated() { RequireRectTransform(*this); }

}  // namespace engine
