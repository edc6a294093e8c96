#pragma once
// The game's haptic pulses, unless the player switched them off (preference "IsHapticDisabled").
// Minimal for now: every pulse plays; the switch comes with the pause screen.

#include "engine/core/Component.h"
#include "engine/services/Haptics.h"

namespace Orvane {

class HapticManager : public engine::Component {
public:
    static constexpr const char* k_hapticPrefKey = "IsHapticDisabled";

    void PlayHaptic(engine::HapticKind kind) { engine::Haptics::Play(kind); }
    bool IsHapticDisabled() const { return false; }
};

}  // namespace Orvane
