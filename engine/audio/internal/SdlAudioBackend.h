#pragma once
// The window mode's audio backend, on SDL_mixer. Sounds are WAV chunks loaded on first use and
// kept; SDL_mixer has no pitch, so a pitched play uses a resampled copy of the chunk, made once
// per pitch step (1/100) and kept in a small cache of the most recently used copies. Music clips
// stream from their WAV and loop.

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the default audio device; nullptr (and the reason in `error`) when none opens.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string_view Name() const override { return "sdl"; }
    void PlaySound(const SoundPlay& play) override;
    void SetMixerMuted(bool muted) override;
    void PlayMusic(const MusicClip& clip) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;

    // Pitched copies currently cached (for the tests of the cache bound).
    size_t PitchedCopyCount() const;

    static constexpr size_t MaxPitchedCopies = 64;
    static constexpr int MixingChannels = 32;

private:
    struct Impl;
    explicit SdlAudioBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
