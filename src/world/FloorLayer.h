#pragma once
// A layer of FloorType values that no level builds: its generation writes nothing.

#include "src/world/EnvironmentLayer.h"

#include <memory>

namespace Orvane::Environment {

class FloorLayer : public EnvironmentLayer {
public:
    explicit FloorLayer(std::shared_ptr<const EnvironmentGeneratorSO> data) : EnvironmentLayer(std::move(data)) {}

    void GenerateLayer() override {}
};

}  // namespace Orvane::Environment
