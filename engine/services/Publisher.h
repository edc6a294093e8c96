#pragma once
// Stand-in for the publisher's SDK start-up. The real SDK tells the game once, with a success
// flag, that it has initialised; the start scene waits for that before opening the first real
// scene. This stand-in raises it in the input stage of the first frame after it is made, so a
// scene loaded at that frame's start has already subscribed and every headless run sees the same
// order. A subscriber that arrives after the notification is called at once with the same flag.
// Main thread only; one of the Engine's modules, made first after the core.

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"

#include <functional>
#include <optional>

namespace engine {

class Publisher final : public EngineModule {
public:
    using InitialisedHandler = std::function<void(bool success)>;

    // `succeeds`: the flag to report (a failed start-up can be played through in tests).
    explicit Publisher(Engine& engine, bool succeeds = true);
    ~Publisher() override;

    static Publisher& Current();
    static bool Exists();

    // Before the notification: subscribes. After it: calls the handler now and returns an
    // inactive subscription. A handler that throws is logged and does not keep the others from
    // being told.
    [[nodiscard]] Subscription SubscribeInitialised(InitialisedHandler handler);

    bool IsInitialised() const { return m_result.has_value(); }

private:
    void RaiseInitialised();

    Event<bool> m_initialised;
    std::optional<bool> m_result;  // set once raised
    bool m_succeeds;
    Subscription m_stageHook;
};

}  // namespace engine
