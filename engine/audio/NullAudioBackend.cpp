#include "engine/audio/NullAudioBackend.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

int64_t CurrentFrame() { return Engine::Exists() ? Time::FrameCount() : 0; }

}  // namespace

void NullAudioBackend::PlaySound(const SoundPlay& play) {
    m_played.push_back(PlayedSound{play.group, play.file, play.volume, play.pitch, play.audible, CurrentFrame()});
}

void NullAudioBackend::SetMixerMuted(bool muted) {
    m_muted = muted;
    m_muteChanges.push_back(MixerMuteChange{muted, CurrentFrame()});
}

void NullAudioBackend::PlayMusic(const MusicClip& clip) {
    m_musicClip = clip.name;
    m_musicStarts.push_back(clip.name);
}

void NullAudioBackend::StopMusic() { m_musicClip.clear(); }

}  // namespace engine
