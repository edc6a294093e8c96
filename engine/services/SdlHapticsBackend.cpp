/*
 * Turns haptic kinds into rumble on the first game controller SDL can open. The constructor makes
 * sure the controller subsystem runs, and each Play looks up the kind's feel, finds or reopens a
 * controller and starts the rumble. With no subsystem or no controller, pulses do nothing.
 */
#include "engine/services/SdlHapticsBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

// An empty result means "do not rumble": UNDEFINED gives it, and so does a number outside the
// enum, through the return after the switch.
std::optional<RumbleFeel> RumbleFeelOf(HapticKind kind) {
    switch (kind) {
        case HapticKind::UNDEFINED: return std::nullopt;
        case HapticKind::LIGHT: return RumbleFeel{0x1800, 0x4000, 20};
        case HapticKind::MEDIUM: return RumbleFeel{0x4000, 0x7000, 35};
        case HapticKind::HEAVY: return RumbleFeel{0xA000, 0xA000, 55};
        case HapticKind::SUCCESS: return RumbleFeel{0x3000, 0x8000, 70};
        case HapticKind::ERROR: return RumbleFeel{0xC000, 0x6000, 130};
        case HapticKind::WARNING: return RumbleFeel{0x8000, 0x5000, 90};
        case HapticKind::SELECTION: return RumbleFeel{0x0800, 0x3000, 15};
    }
    return std::nullopt;
}

struct SdlHapticsBackend::Impl {
    bool started = false;  // we started the controller subsystem and must stop it
    bool available = false;
    SDL_GameController* controller = nullptr;

    SDL_GameController* FindController() {
        // The open handle is reused while its pad is attached. After an unplug it is closed first,
        // then the search starts over, so another pad or a replugged one is picked up at the next
        // pulse.
        if (controller && SDL_GameControllerGetAttached(controller) == SDL_TRUE) return controller;
        if (controller) {
            SDL_GameControllerClose(controller);
            controller = nullptr;
        }
        // SDL returns a negative count on error, and the loop then does not run. A controller that
        // fails to open is passed over for the next one.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_IsGameController(i) != SDL_TRUE) continue;
            controller = SDL_GameControllerOpen(i);
            if (controller) break;
        }
        return controller;
    }
};

SdlHapticsBackend::SdlHapticsBackend() : m_impl(std::make_unique<Impl>()) {
    // Already running means other code started it, so started stays false and the destructor
    // leaves the subsystem up.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
        m_impl->available = true;
    } else if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        m_impl->started = true;
        m_impl->available = true;
    } else {
        Log::Warning("no controller rumble: {}", SDL_GetError());
    }
}

SdlHapticsBackend::~SdlHapticsBackend() {
    // The handle belongs to the subsystem, so it is closed before that may be shut down.
    if (m_impl->controller) SDL_GameControllerClose(m_impl->controller);
    if (m_impl->started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Not a plain query: it may close a lost controller and open a new one, and Play relies on it to
// set m_impl->controller. Without the subsystem, no search is made.
bool SdlHapticsBackend::HasController() { return m_impl->available && m_impl->FindController() != nullptr; }

void SdlHapticsBackend::Play(HapticKind kind) {
    const auto feel = RumbleFeelOf(kind);
    if (!feel || !HasController()) return;
    // A pad without motors reports failure; that is the expected "nothing happens", not an error.
    SDL_GameControllerRumble(m_impl->controller, feel->lowFrequency, feel->highFrequency, feel->milliseconds);
}

}  // namespace engine
