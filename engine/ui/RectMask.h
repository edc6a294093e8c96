#pragma once
// Clips the drawing and the pointer hits of its object and everything below it to its rectangle
// (a scroll view's viewport). The clip is the screen-aligned box around the rectangle; elements
// turned away from the screen axes are drawn whole when they cross its edge.

#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {
protected:
    void OnCreated() override;
};

}  // namespace engine
