#pragma once
// Haptic pulses. The game asks for a pulse of a kind; the backend decides how it feels (a gamepad
// rumble on desktop, nothing without a controller). LIGHT pulses come in rapid bursts
// and blur into one buzz when played back to back, so one that comes less than 30 ms of real time
// after the last LIGHT that played is dropped; every other kind always plays. Main thread only.
// The backend and the LIGHT spacing belong to one of the Engine's modules (HapticsModule); with
// none, a pulse is dropped, so code that asks for pulses runs anywhere.

#include "engine/core/EngineModule.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// The platform's feedback kinds, with their platform numbers.
enum class HapticKind : int32_t {
    UNDEFINED = 0,
    LIGHT = 1,
    MEDIUM = 2,
    HEAVY = 3,
    SUCCESS = 4,
    ERROR = 5,
    WARNING = 6,
    SELECTION = 7,
};

std::string_view HapticKindName(HapticKind kind);  // "?" for a number outside the list

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    // Plays one pulse now; never blocks the frame.
    virtual void Play(HapticKind kind) = 0;
};

// Feels nothing and remembers every pulse, for headless runs and tests.
class NullHapticsBackend final : public HapticsBackend {
public:
    void Play(HapticKind kind) override { m_played.push_back(kind); }
    const std::vector<HapticKind>& Played() const { return m_played; }
    void Clear() { m_played.clear(); }

private:
    std::vector<HapticKind> m_played;
};

class Haptics {
public:
    using Clock = std::function<std::chrono::nanoseconds()>;
    static constexpr std::chrono::milliseconds k_lightSpacing{30};

    static void Play(HapticKind kind);

    // The backend in use; std::logic_error when the engine has no haptics module.
    static HapticsBackend& Backend();
    // The real-time clock used for the LIGHT spacing; null restores the steady clock.
    static void SetClock(Clock clock);
};

// Haptics for one Engine: a backend (null: one that records, NullHapticsBackend), the steady clock
// and no LIGHT played yet. Throws std::logic_error when a haptics module exists already.
class HapticsModule final : public EngineModule {
public:
    explicit HapticsModule(std::unique_ptr<HapticsBackend> backend = nullptr);
    ~HapticsModule() override;

    struct State;

private:
    std::unique_ptr<State> m_state;
};

}  // namespace engine
