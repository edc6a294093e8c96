#pragma once
// One piece of the engine's runtime state (physics world, renderer, input, audio, ...), owned by
// the Engine. The Engine builds its modules in the order they are added and destroys them in the
// reverse order, after every scene is gone, so a module may rely on those added before it for its
// whole life. A module that backs a static facade makes itself the facade's current object in its
// constructor and stops being it in its destructor.

namespace engine {

class EngineModule {
public:
    EngineModule() = default;
    virtual ~EngineModule() = default;
    EngineModule(const EngineModule&) = delete;
    EngineModule& operator=(const EngineModule&) = delete;
};

}  // namespace engine
