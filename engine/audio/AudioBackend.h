#pragma once
// Where the audio facade sends what it decided to play. Two implementations: the SDL_mixer
// backend of the window mode and the null backend of the headless mode, which only records.
// Everything is decided before it gets here (variation, final volume, pitch, mute), so both modes
// draw the same random numbers and the recorder sees exactly what the speakers would.

#include "engine/audio/SoundBank.h"

#include <string>
#include <string_view>

namespace engine {

struct SoundPlay {
    // Both names are valid during the backend's PlaySound call only: a backend copies what it keeps.
    std::string_view group;
    std::string_view file;  // the variation picked
    float volume = 1.0f;  // final: the group's volume times the caller's, within 0 to 1
    float pitch = 1.0f;   // playback speed factor, within Audio::MinPitch to Audio::MaxPitch
    bool audible = true;  // false while the mixer is muted
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view Name() const = 0;
    // Fire and forget.
    virtual void PlaySound(const SoundPlay& play) = 0;
    // Silences (or restores) every sound effect; music volume is sent separately.
    virtual void SetMixerMuted(bool muted) = 0;
    // Starts a clip looping, replacing whatever music was playing.
    virtual void PlayMusic(const MusicClip& clip) = 0;
    virtual void StopMusic() = 0;
    // The music's final volume, 0 to 1 (mixer mute, playlist mute, fades and clip volume applied).
    virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace engine
