#pragma once

namespace engine {

// Registers the input module's components with the asset layer, so templates can name them.
void RegisterInputComponents();

}  // namespace engine
