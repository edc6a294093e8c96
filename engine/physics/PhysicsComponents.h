#pragma once
// Registers the physics components under their type names, so that templates and scenes can name
// them: "BoxCollider2D", "CircleCollider2D", "TilemapCollider2D". Called once at start-up; calling
// it again does nothing.

namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
