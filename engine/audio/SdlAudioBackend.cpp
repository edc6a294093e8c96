/*
 * Plays sounds and looping music through SDL_mixer. Open brings up SDL audio and the mixer before
 * it hands out a backend, and the Impl destructor takes both down again. A sound play turns its
 * file and pitch into a chunk, from the base chunks or from a bounded cache of resampled copies,
 * then takes a channel for it, ending the oldest sound if none is free. Chunks, copies and music
 * belong to Impl and are loaded on first request; a failed load is remembered too, so a missing
 * file costs one attempt and one log line.
 */
#include "engine/audio/internal/SdlAudioBackend.h"

#include "engine/audio/internal/PitchShift.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr int k_pitchSteps = 100;  // pitch is quantised to 1/100 for the cache

// Volumes outside 0 to 1 are clamped before scaling to the mixer's integer range: with
// MIX_MAX_VOLUME at 128, 0.5 gives 64 and 1.7 gives 128.
int ToMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlAudioBackend::Impl {
    struct Pitched {
        std::vector<int16_t> samples;  // owned here: the chunk only points at them
        Mix_Chunk* chunk = nullptr;
        uint64_t lastUse = 0;
    };

    // Format and channel count start as what Open asks for and are overwritten with what the
    // device really opened with, which decides whether copies can be resampled.
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
    std::unordered_map<std::string, Mix_Chunk*> chunks;  // nullptr: failed to load (logged once)
    std::map<std::pair<std::string, int>, Pitched> pitched;
    // A counter rather than a time: it goes up by one per pitched play, so the smallest lastUse
    // marks the copy unused for longest.
    uint64_t useClock = 0;
    std::unordered_map<std::string, Mix_Music*> music;  // nullptr: failed to load (logged once)

    // Playback stops first, then chunks and music are freed, and the mixer closes last, since they
    // must be freed while it is still open. The pitched chunks go while their sample vectors still
    // exist.
    ~Impl() {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [key, p] : pitched) Mix_FreeChunk(p.chunk);
        for (auto& [file, c] : chunks) {
            if (c) Mix_FreeChunk(c);
        }
        for (auto& [file, m] : music) {
            if (m) Mix_FreeMusic(m);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* BaseChunk(const std::string& file) {
        auto it = chunks.find(file);
        if (it != chunks.end()) return it->second;
        Mix_Chunk* c = Mix_LoadWAV(file.c_str());
        if (!c) Log::Error("Audio: cannot load sound '{}': {}", file, Mix_GetError());
        chunks.emplace(file, c);
        return c;
    }

    Mix_Chunk* ChunkFor(const std::string& file, float pitch) {
        Mix_Chunk* base = BaseChunk(file);
        // Nearby pitches share a copy: 1.256 and 1.264 both round to step 126, while 1.004 rounds
        // to 100 and plays the base chunk.
        const int step = static_cast<int>(std::lround(pitch * k_pitchSteps));
        // Another sample format than the one asked for is not resampled: it plays at base pitch.
        if (!base || step == k_pitchSteps || format != AUDIO_S16SYS) return base;

        const auto key = std::make_pair(file, step);
        auto it = pitched.find(key);
        if (it == pitched.end()) {
            // Making room before the insert keeps the cache at MaxPitchedCopies entries or fewer.
            if (pitched.size() >= MaxPitchedCopies) EvictOldest();
            Pitched p;
            // alen counts bytes, so it is divided by the sample size; the span holds the samples
            // of all channels, interleaved.
            const std::span<const int16_t> source(reinterpret_cast<const int16_t*>(base->abuf),
                                                  base->alen / sizeof(int16_t));
            // Resampled from the rounded step, not the caller's pitch, so the copy fits every play
            // that shares its key.
            p.samples = ResampleForPitch(source, channels, static_cast<float>(step) / k_pitchSteps);
            if (p.samples.empty()) return base;
            // The chunk keeps a pointer to these samples instead of copying them. Moving the
            // vector into the map keeps its buffer, so the pointer stays good; resizing or copying
            // it later would break that.
            p.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.samples.data()),
                                        static_cast<Uint32>(p.samples.size() * sizeof(int16_t)));
            if (!p.chunk) return base;
            it = pitched.emplace(key, std::move(p)).first;
        }
        it->second.lastUse = ++useClock;
        return it->second.chunk;
    }

    // Needs a non-empty cache, since begin() is dereferenced. The linear scan covers at most
    // MaxPitchedCopies entries.
    void EvictOldest() {
        auto oldest = pitched.begin();
        for (auto it = pitched.begin(); it != pitched.end(); ++it) {
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        // Freeing a chunk halts the channels still playing it, so its samples can go right after.
        Mix_FreeChunk(oldest->second.chunk);
        pitched.erase(oldest);
    }

    Mix_Music* MusicFor(const std::string& file) {
        auto it = music.find(file);
        if (it != music.end()) return it->second;
        Mix_Music* m = Mix_LoadMUS(file.c_str());
        if (!m) Log::Error("Audio: cannot load music '{}': {}", file, Mix_GetError());
        music.emplace(file, m);
        return m;
    }
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // Undoes the subsystem start, as no Impl exists yet whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    int frequency = 0;
    Mix_QuerySpec(&frequency, &impl->format, &impl->channels);
    Mix_AllocateChannels(MixingChannels);
    Mix_MasterVolume(MIX_MAX_VOLUME);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(impl)));
}

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

SdlAudioBackend::~SdlAudioBackend() = default;

void SdlAudioBackend::PlaySound(const SoundPlay& play) {
    if (!play.audible) return;
    Mix_Chunk* chunk = m_impl->ChunkFor(std::string(play.file), play.pitch);
    if (!chunk) return;
    // The volume is set on a free channel before the sound starts on it; when every channel is
    // busy the oldest sound gives way.
    int channel = Mix_GroupAvailable(-1);
    if (channel == -1) channel = Mix_GroupOldest(-1);
    if (channel == -1) return;
    // A channel keeps the volume of its previous sound, so it is set for every play.
    Mix_Volume(channel, ToMixVolume(play.volume));
    Mix_PlayChannel(channel, chunk, 0);
}

// Works on the master volume, so the volumes PlaySound gave to single channels survive a mute.
void SdlAudioBackend::SetMixerMuted(bool muted) { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

void SdlAudioBackend::PlayMusic(const MusicClip& clip) {
    Mix_Music* m = m_impl->MusicFor(clip.file);
    // A clip that cannot be loaded silences the previous music instead of letting it run on under
    // the new clip's name.
    if (!m) {
        Mix_HaltMusic();
        return;
    }
    // A short fade-in hides the cut between two loops.
    Mix_FadeInMusic(m, -1, 200);
}

void SdlAudioBackend::StopMusic() { Mix_HaltMusic(); }

void SdlAudioBackend::SetMusicVolume(float volume) { Mix_VolumeMusic(ToMixVolume(volume)); }

size_t SdlAudioBackend::PitchedCopyCount() const { return m_impl->pitched.size(); }

}  // namespace engine
