/*
 * Fills the component registry with the rendering component types, each under a string key passed
 * separately from the C++ type, so a class can be renamed without touching data, whereas a changed
 * string no longer matches data that uses it.
 */
#include "engine/render/RenderComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/Tilemap.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<Tilemap>("Tilemap");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<TextLabel>("TextLabel");
}

}  // namespace engine
