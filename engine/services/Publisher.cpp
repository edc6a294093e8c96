/*
 * Reports start-up success or failure once to whoever subscribed. The constructor hooks the
 * engine's Input stage, and the first run of that hook stores the flag in m_result and raises the
 * event. From then on m_result answers late subscribers directly.
 */
#include "engine/services/Publisher.h"

#include "engine/core/Log.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

Publisher* g_current = nullptr;

// The notification comes once: a handler's failure must not cost the handlers after it theirs.
void CallGuarded(const Publisher::InitialisedHandler& handler, bool success) {
    try {
        handler(success);
    } catch (...) {
        Log::Error("publisher start-up handler failed: {}", ExceptionMessage());
    }
}

}  // namespace

Publisher::Publisher(Engine& engine, bool succeeds) : m_succeeds(succeeds) {
    if (g_current) throw std::logic_error("a Publisher already exists");
    g_current = this;
    m_stageHook = engine.AddStageHook(FrameStage::Input, [this] {
        // The hook stays registered after the first frame; m_result keeps it from raising again.
        if (!m_result) RaiseInitialised();
    });
}

Publisher::~Publisher() {
    // The hook captures this, so it is removed before the object goes away.
    m_stageHook.Reset();
    if (g_current == this) g_current = nullptr;
}

Publisher& Publisher::Current() {
    if (!g_current) throw std::logic_error("no Publisher exists");
    return *g_current;
}

bool Publisher::Exists() { return g_current != nullptr; }

Subscription Publisher::SubscribeInitialised(InitialisedHandler handler) {
    if (!handler) return {};
    if (m_result) {
        CallGuarded(handler, *m_result);
        return {};
    }
    return m_initialised.Subscribe([handler = std::move(handler)](bool success) { CallGuarded(handler, success); });
}

void Publisher::RaiseInitialised() {
    // Set before raising, so a handler that subscribes another one during the notification gets it
    // called at once, instead of adding it to a list about to be cleared.
    m_result = m_succeeds;
    m_initialised.Raise(*m_result);
    m_initialised.Clear();  // one-time: nobody is told twice
}

}  // namespace engine
