#pragma once
// Registers the rendering components under their type names for templates and scenes:
// "SpriteRenderer", "Tilemap", "Camera", "Animator", "ParticleSystem", "LineRenderer", "TextLabel".
// The application calls it once at start-up; calling it again is harmless.

namespace engine {

void RegisterRenderComponents();

}  // namespace engine
