#pragma once
// Registers the UI components under their type names, so that templates and scenes can name them:
// "Canvas", "RectTransform", "CanvasGroup", "RectMask", "Image", "Text", "Button", "Toggle",
// "Slider", "HorizontalLayoutGroup", "VerticalLayoutGroup", "LayoutElement", "ContentSizeFitter",
// "ScrollView", and the UI's animatable properties (UIAnimationProperties.h). Safe to call more
// than once.

namespace engine {

void RegisterUIComponents();

}  // namespace engine
