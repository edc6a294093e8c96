#pragma once
// The interface's animatable properties (AnimationProperties.h), so that animator controllers and
// timeline property clips can fade and slide UI elements:
//   "imageColor"        the colour of the target's Image, [r, g, b, a]
//   "imageAlpha"        its alpha
//   "textColor"         the colour of the target's Text, [r, g, b, a]
//   "textAlpha"         its alpha
//   "groupAlpha"        the alpha of the target's CanvasGroup (kept within 0..1)
//   "anchoredPosition"  its RectTransform's anchored position, [x, y]
//   "anchoredOffset"    added to the anchored position it had when the animator bound it, [x, y]
//   "sizeDelta"         its RectTransform's size delta, [x, y]
// The transform's "scale" and the object's "active" apply to UI elements as they are. A layout
// group places its children itself: animate the group or a wrapper, not a laid-out child.
// RegisterUIComponents registers them; calling this again is harmless.

namespace engine {

void RegisterUIAnimationProperties();

}  // namespace engine
