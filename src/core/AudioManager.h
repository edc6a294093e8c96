#pragma once
// The level's sound switch, stored in the preference "IsAudioMuted".
// Minimal for now: sound is always on; the switch comes with the pause screen.

#include "engine/core/Component.h"

namespace Orvane {

class AudioManager : public engine::Component {
public:
    static constexpr const char* k_mutePrefKey = "IsAudioMuted";

    bool IsMuted() const { return false; }
};

}  // namespace Orvane
