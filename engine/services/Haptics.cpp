#include "engine/services/Haptics.h"

#include "engine/core/Log.h"

#include <optional>
#include <utility>

namespace engine {
namespace {

std::chrono::nanoseconds SteadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

struct HapticsState {
    std::unique_ptr<HapticsBackend> backend = std::make_unique<NullHapticsBackend>();
    Haptics::Clock clock = SteadyNow;
    std::optional<std::chrono::nanoseconds> lastLight;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

}  // namespace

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
    return "?";
}

void Haptics::Play(HapticKind kind) {
    auto& state = State();
    if (HapticKindName(kind) == "?") {
        Log::Warning("haptic pulse of unknown kind {} ignored", static_cast<int32_t>(kind));
        return;
    }
    if (kind == HapticKind::LIGHT) {
        const auto now = state.clock();
        if (state.lastLight && now - *state.lastLight < k_lightSpacing) return;
        state.lastLight = now;
    }
    state.backend->Play(kind);
}

HapticsBackend& Haptics::SetBackend(std::unique_ptr<HapticsBackend> backend) {
    auto& state = State();
    state.backend = backend ? std::move(backend) : std::make_unique<NullHapticsBackend>();
    return *state.backend;
}

HapticsBackend& Haptics::Backend() { return *State().backend; }

void Haptics::SetClock(Clock clock) { State().clock = clock ? std::move(clock) : Clock(SteadyNow); }

void Haptics::Reset() {
    SetBackend(nullptr);
    SetClock(nullptr);
    State().lastLight.reset();
}

}  // namespace engine
