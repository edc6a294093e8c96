#pragma once

namespace engine {

// Registers the components of every engine module (physics, render, input, audio, timeline, UI)
// with the asset layer, so that templates and scenes can name them. Safe to call more than once.
void RegisterEngineComponents();

}  // namespace engine
