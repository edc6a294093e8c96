/*
 * Gathers the component registrations of the engine's modules into one call, which CreateEngine
 * makes after the asset layer is up and before the game registers its own types.
 */
#include "engine/app/EngineComponents.h"

#include "engine/audio/AudioComponents.h"
#include "engine/input/InputComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/timeline/TimelineComponents.h"
#include "engine/ui/UIComponents.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterInputComponents();
    RegisterAudioComponents();
    RegisterTimelineComponents();
    RegisterUIComponents();
}

}  // namespace engine
