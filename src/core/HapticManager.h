#pragma once
// The game's haptic pulses, unless the player switched them off (preference "IsHapticDisabled",
// read once when created). Switching them back on plays one SELECTION pulse so the player feels
// what was enabled.

#include "engine/core/Component.h"
#include "engine/services/Haptics.h"

namespace Orvane {

class HapticManager : public engine::Component {
public:
    static constexpr const char* k_hapticPrefKey = "IsHapticDisabled";

    void PlayHaptic(engine::HapticKind kind) const;
    // Flips the switch, stores it (saved at once) and gives the new state.
    void ToggleHaptics(bool& isDisabled);
    bool IsHapticDisabled() const { return m_disabled; }

protected:
    void OnCreated() override;

private:
    bool m_disabled = false;
};

}  // namespace Orvane
