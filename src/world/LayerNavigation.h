#pragma once
// The heatmap of steps to the current target that the monsters steer by. Stand-in: the
// environment generator creates it and starts it on the wall layer; the heatmap comes with the
// navigation.

namespace Orvane::Environment {

class WallLayer;

class LayerNavigation {
public:
    void GenerateLayer(const WallLayer&) {}
};

}  // namespace Orvane::Environment
