#pragma once
// The headless audio backend: plays nothing and records everything it was asked, with the frame
// number, so that tests can check which sounds a behaviour made.

#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PlayedSound {
    std::string group;
    std::string file;
    float volume = 0.0f;
    float pitch = 0.0f;
    bool audible = true;
    int64_t frame = 0;  // the engine's frame count at the play; 0 without an engine
};

struct MixerMuteChange {
    bool muted = false;
    int64_t frame = 0;
};

class NullAudioBackend final : public AudioBackend {
public:
    std::string_view Name() const override { return "null"; }
    void PlaySound(const SoundPlay& play) override;
    void SetMixerMuted(bool muted) override;
    void PlayMusic(const MusicClip& clip) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override { m_musicVolume = volume; }

    const std::vector<PlayedSound>& Played() const { return m_played; }
    void ClearPlayed() { m_played.clear(); }
    const std::vector<MixerMuteChange>& MuteChanges() const { return m_muteChanges; }
    bool MixerMuted() const { return m_muted; }

    // The clip looping now (empty when none), its final volume, and every clip start in order.
    const std::string& MusicClipName() const { return m_musicClip; }
    float MusicVolume() const { return m_musicVolume; }
    const std::vector<std::string>& MusicStarts() const { return m_musicStarts; }

private:
    std::vector<PlayedSound> m_played;
    std::vector<MixerMuteChange> m_muteChanges;
    bool m_muted = false;
    std::string m_musicClip;
    float m_musicVolume = 0.0f;
    std::vector<std::string> m_musicStarts;
};

}  // namespace engine
