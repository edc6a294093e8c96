#pragma once
// The layout pass: sizes elements that follow their content (size fitters) and places the children
// of layout groups, then moves every Transform to its rectangle. It works axis by axis, widths
// first, so that a wrapped text knows its width before it says how tall it is: for each axis it
// measures bottom-up (minimum, preferred and flexible size from layout elements, groups and
// content), then sizes and places top-down.
//
// Canvas::ForceUpdateCanvases runs it for every canvas; Rebuild runs it at once for one rectangle
// and what is below it, in that rectangle's current size.

namespace engine {

class RectTransform;

class UILayout {
public:
    static void Rebuild(RectTransform& root);

private:
    static void AdoptTree(RectTransform& rect);
    static void Measure(RectTransform& rect, int axis);
    static void Arrange(RectTransform& rect, int axis);
};

}  // namespace engine
