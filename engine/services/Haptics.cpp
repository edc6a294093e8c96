/*
 * Passes haptic pulses to the backend held by the live HapticsModule, reached through g_current.
 * Play drops a pulse when there is no module, when the kind is unknown, or when a LIGHT follows
 * the last one too closely. Backend and SetClock throw without a module instead.
 */
#include "engine/services/Haptics.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

std::chrono::nanoseconds SteadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

struct HapticsModule::State {
    std::unique_ptr<HapticsBackend> backend;
    Haptics::Clock clock = SteadyNow;
    // Empty until the first LIGHT plays, so that one is never held back, whatever the clock reads.
    std::optional<std::chrono::nanoseconds> lastLight;
};

namespace {

HapticsModule::State* g_current = nullptr;

HapticsModule::State& Current(const char* who) {
    if (!g_current) throw std::logic_error(fmt::format("engine::Haptics::{}: the engine has no haptics module", who));
    return *g_current;
}

}  // namespace

HapticsModule::HapticsModule(std::unique_ptr<HapticsBackend> backend) {
    if (g_current) throw std::logic_error("engine::HapticsModule: only one haptics module may exist at a time");
    m_state = std::make_unique<State>();
    m_state->backend = backend ? std::move(backend) : std::make_unique<NullHapticsBackend>();
    g_current = m_state.get();
}

HapticsModule::~HapticsModule() { g_current = nullptr; }

std::string_view HapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::UNDEFINED: return "UNDEFINED";
        case HapticKind::LIGHT: return "LIGHT";
        case HapticKind::MEDIUM: return "MEDIUM";
        case HapticKind::HEAVY: return "HEAVY";
        case HapticKind::SUCCESS: return "SUCCESS";
        case HapticKind::ERROR: return "ERROR";
        case HapticKind::WARNING: return "WARNING";
        case HapticKind::SELECTION: return "SELECTION";
    }
    // Reached only by a number cast to the enum from outside its list; Play relies on this "?" to
    // refuse such a kind.
    return "?";
}

void Haptics::Play(HapticKind kind) {
    if (!g_current) return;
    auto& state = *g_current;
    if (HapticKindName(kind) == "?") {
        Log::Warning("haptic pulse of unknown kind {} ignored", static_cast<int32_t>(kind));
        return;
    }
    if (kind == HapticKind::LIGHT) {
        const auto now = state.clock();
        // A dropped pulse does not move lastLight, so a steady burst still plays at intervals:
        // LIGHT at 0, 20 and 35 ms plays, drops and plays, the last being 35 ms after the first. A
        // gap of exactly 30 ms plays.
        if (state.lastLight && now - *state.lastLight < k_lightSpacing) return;
        state.lastLight = now;
    }
    state.backend->Play(kind);
}

HapticsBackend& Haptics::Backend() { return *Current("Backend").backend; }

void Haptics::SetClock(Clock clock) { Current("SetClock").clock = clock ? std::move(clock) : Clock(SteadyNow); }

}  // namespace engine
