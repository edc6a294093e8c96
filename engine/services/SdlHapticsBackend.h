#pragma once
// Haptic pulses as rumble on the first connected game controller. Each kind has its own strength
// and length; without a controller a pulse does nothing. The controller is looked for again when
// the one in use is unplugged, so a pad connected mid-game starts rumbling at the next pulse.

#include "engine/services/Haptics.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

struct RumbleFeel {
    uint16_t lowFrequency = 0;   // 0..65535, the heavy motor
    uint16_t highFrequency = 0;  // 0..65535, the light motor
    uint32_t milliseconds = 0;
};

// How each kind feels; nullopt for UNDEFINED, which has no feel of its own.
std::optional<RumbleFeel> RumbleFeelOf(HapticKind kind);

class SdlHapticsBackend final : public HapticsBackend {
public:
    SdlHapticsBackend();   // starts SDL's controller support if nobody has
    ~SdlHapticsBackend() override;
    SdlHapticsBackend(const SdlHapticsBackend&) = delete;
    SdlHapticsBackend& operator=(const SdlHapticsBackend&) = delete;

    void Play(HapticKind kind) override;
    bool HasController();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
