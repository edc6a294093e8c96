#include "src/core/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/PlaylistController.h"
#include "engine/services/Preferences.h"

namespace Orvane {

void AudioManager::OnCreated() {
    // Only 1 counts as muted: a missing or odd value leaves the sound on.
    m_isMuted = engine::Preferences::Shared().GetInt(k_mutePrefKey, 0) == 1;
    ApplyMute();
}

void AudioManager::ToggleMute(bool& isMuted) {
    m_isMuted = !m_isMuted;
    ApplyMute();
    engine::Preferences& prefs = engine::Preferences::Shared();
    prefs.SetInt(k_mutePrefKey, m_isMuted ? 1 : 0);
    prefs.Save();
    isMuted = m_isMuted;
}

void AudioManager::ApplyMute() const {
    engine::Audio::SetMixerMuted(m_isMuted);
    // The audio layer warns about a missing controller itself.
    if (engine::PlaylistController* music = engine::Audio::FindPlaylistControllerOrWarn(k_musicControllerName)) {
        if (m_isMuted) music->Mute();
        else music->Unmute();
    }
}

}  // namespace Orvane
