/*
 * Fills the component registry with the three collider types; the first name stands for all three,
 * so finding it registered ends a repeated call before anything is added.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/TilemapCollider2D.h"

namespace engine {

void RegisterPhysicsComponents() {
    if (ComponentRegistry::Contains("BoxCollider2D")) return;
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<TilemapCollider2D>("TilemapCollider2D");
}

}  // namespace engine
