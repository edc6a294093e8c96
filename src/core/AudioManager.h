#pragma once
// The level's sound switch, stored in the preference "IsAudioMuted" so that it survives restarts.
// It reads the preference once, when created, and applies it at once: the whole mixer and the
// music playlist follow it. The pause and settings screens flip it.

#include "engine/core/Component.h"

namespace Orvane {

class AudioManager : public engine::Component {
public:
    static constexpr const char* k_mutePrefKey = "IsAudioMuted";
    static constexpr const char* k_musicControllerName = "MusicController";

    // Flips the switch, applies it, stores it (saved at once) and gives the new state.
    void ToggleMute(bool& isMuted);
    bool IsMuted() const { return m_isMuted; }

protected:
    void OnCreated() override;

private:
    void ApplyMute() const;

    bool m_isMuted = false;
};

}  // namespace Orvane
