/*
 * Holds the state of the one running audio system and routes the static Audio calls to it through
 * a file-wide pointer that is null while no module exists. A sound name is looked up in the bank,
 * given its file, volume and pitch here, and handed to the backend finished. Playlist controllers
 * call back into State::Refresh after a change, and that decides whether the backend must start a
 * clip, stop, or only take a new volume.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/internal/SdlAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#ifndef ORVANE_ASSET_DIR
#define ORVANE_ASSET_DIR "assets"
#endif

namespace engine {

namespace {

}  // namespace

struct AudioModule::State final : PlaylistController::Output {
    SoundBank bank;
    std::unique_ptr<AudioBackend> backend;
    // Points into `backend` without owning it; null unless that is the null backend.
    NullAudioBackend* recorder = nullptr;
    bool mixerMuted = false;
    std::set<std::string, std::less<>> warnedGroups;
    std::set<std::string, std::less<>> warnedControllers;
    // Destroyed before the bank they point into.
    std::vector<std::unique_ptr<PlaylistController>> controllers;
    // `musicOwner` must be cleared through StopMusic before its controller is destroyed;
    // `musicClip` points into `bank`.
    const PlaylistController* musicOwner = nullptr;
    const MusicClip* musicClip = nullptr;

    State(SoundBank b, std::unique_ptr<AudioBackend> be) : bank(std::move(b)), backend(std::move(be)) {
        recorder = dynamic_cast<NullAudioBackend*>(backend.get());
    }

    float MusicVolumeOf(const PlaylistController& c) const { return mixerMuted ? 0.0f : c.OutputVolume(); }

    void Refresh(PlaylistController& c) override {
        if (!c.IsPlaying()) {
            // A controller that stops silences the stream only if it owns it, so another
            // controller's music goes on.
            if (musicOwner == &c) StopMusic();
            return;
        }
        const MusicClip& clip = c.CurrentMusicClip();
        // Sent before PlayMusic, so that a new clip does not start at the previous clip's level.
        backend->SetMusicVolume(MusicVolumeOf(c));
        // Clips are compared by address in the bank. A fade step or mute of the owner changes
        // neither pointer, so it only updates the volume and does not restart the clip.
        if (musicOwner != &c || musicClip != &clip) {
            backend->PlayMusic(clip);
            musicOwner = &c;
            musicClip = &clip;
        }
    }

    void StopMusic() {
        backend->StopMusic();
        musicOwner = nullptr;
        musicClip = nullptr;
    }

    // Creating a controller first destroys the holder of its name, so at most one can match.
    auto FindController(std::string_view name) {
        return std::find_if(controllers.begin(), controllers.end(),
                            [&](const auto& c) { return c->Name() == name; });
    }
};

namespace {

AudioModule::State* g_audio = nullptr;

std::unique_ptr<AudioBackend> OpenBackend(AudioOutput output) {
    if (output == AudioOutput::Null) return std::make_unique<NullAudioBackend>();
    std::string error;
    std::unique_ptr<AudioBackend> backend = SdlAudioBackend::Open(error);
    if (!backend) {
        Log::Warning("Audio: no audio device could be opened ({}); playing without sound", error);
        // After this fallback the recorder is set even though Sdl output was requested.
        backend = std::make_unique<NullAudioBackend>();
    }
    return backend;
}

}  // namespace

AudioModule::AudioModule(AudioOutput output, SoundBank bank) {
    // Checked before a device is opened. The throw leaves g_audio on the existing module, since no
    // destructor runs for an object whose constructor failed.
    if (g_audio) throw std::logic_error("engine::AudioModule: only one audio module may exist at a time");
    m_state = std::make_unique<State>(std::move(bank), OpenBackend(output));
    g_audio = m_state.get();
}

AudioModule::AudioModule(AudioOutput output, const std::filesystem::path& groupsFile)
    : AudioModule(output, SoundBank::LoadFile(groupsFile.empty() ? Audio::DefaultGroupsFile() : groupsFile)) {}

// This body runs before m_state is destroyed, so audio calls made during teardown already find no
// module.
AudioModule::~AudioModule() { g_audio = nullptr; }

std::filesystem::path Audio::DefaultGroupsFile() {
    std::filesystem::path assets = ORVANE_ASSET_DIR;
    if (Engine::Exists() && !Engine::Current().Config().assetDir.empty()) assets = Engine::Current().Config().assetDir;
    return assets / "sounds" / "groups.json";
}

bool Audio::IsInitialized() { return g_audio != nullptr; }

std::string_view Audio::BackendName() { return g_audio ? g_audio->backend->Name() : std::string_view{}; }

NullAudioBackend* Audio::Recorder() { return g_audio ? g_audio->recorder : nullptr; }

const SoundBank& Audio::Bank() {
    static const SoundBank empty;
    return g_audio ? g_audio->bank : empty;
}

void Audio::PlaySound(std::string_view name, float volume, std::optional<float> pitch) {
    if (!g_audio || name.empty()) return;
    const SoundGroup* group = g_audio->bank.FindGroup(name);
    if (!group) {
        // The emplace reports true only for the first insertion, which limits the log to one
        // warning per name.
        if (g_audio->warnedGroups.emplace(name).second) Log::Warning("Audio: no sound group named '{}'", name);
        return;
    }
    // Draw only what varies, so that a group without variation leaves the random sequence alone.
    const size_t count = group->files.size();
    const std::string& file =
        count > 1 ? group->files[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(count)))] : group->files.front();
    float p = group->pitchMin;
    // A pitch from the caller skips the pitch draw, but not the file draw above.
    if (pitch) p = *pitch;
    else if (group->pitchMin < group->pitchMax) p = Random::Range(group->pitchMin, group->pitchMax);
    // Must come before the clamp, which would let a NaN through.
    if (std::isnan(p)) p = 1.0f;

    SoundPlay play;
    play.group = name;
    play.file = file;
    // A group volume of 0.8 played at 1.5 gives 1.2 and is sent as 1.
    play.volume = Clamp01(group->volume * volume);
    play.pitch = std::clamp(p, MinPitch, MaxPitch);
    // A muted sound is still sent, so the recorder logs it and the random draws match an unmuted
    // run.
    play.audible = !g_audio->mixerMuted;
    g_audio->backend->PlaySound(play);
}

bool Audio::HasSoundGroup(std::string_view name) { return Bank().FindGroup(name) != nullptr; }

void Audio::SetMixerMuted(bool muted) {
    if (!g_audio) return;
    // Set before the music volume is worked out below, because MusicVolumeOf reads this flag. The
    // backend's own mute covers sound effects only.
    g_audio->mixerMuted = muted;
    g_audio->backend->SetMixerMuted(muted);
    if (const PlaylistController* owner = g_audio->musicOwner) {
        g_audio->backend->SetMusicVolume(g_audio->MusicVolumeOf(*owner));
    }
}

bool Audio::MixerMuted() { return g_audio && g_audio->mixerMuted; }

PlaylistController* Audio::CreatePlaylistController(std::string_view name) {
    return CreatePlaylistController(name, name);
}

PlaylistController* Audio::CreatePlaylistController(std::string_view name, std::string_view playlist) {
    if (!g_audio) return nullptr;
    // Looked up before the old controller is destroyed, so an unknown playlist throws and leaves
    // that controller playing.
    const PlaylistDefinition* def = g_audio->bank.FindPlaylist(playlist);
    if (!def) {
        throw AssetError(g_audio->bank.Source(), fmt::format("playlists.{}", playlist), "no such playlist");
    }
    DestroyPlaylistController(name);
    auto controller = std::make_unique<PlaylistController>(std::string(name), *def, g_audio->bank, *g_audio);
    PlaylistController* c = controller.get();
    g_audio->controllers.push_back(std::move(controller));
    if (def->autoPlay) c->Play();
    return c;
}

void Audio::DestroyPlaylistController(std::string_view name) {
    if (!g_audio) return;
    auto it = g_audio->FindController(name);
    if (it == g_audio->controllers.end()) return;
    // Must precede the erase, or `musicOwner` would be left pointing at a destroyed controller.
    if (g_audio->musicOwner == it->get()) g_audio->StopMusic();
    g_audio->controllers.erase(it);
}

PlaylistController* Audio::FindPlaylistController(std::string_view name) {
    if (!g_audio) return nullptr;
    auto it = g_audio->FindController(name);
    return it == g_audio->controllers.end() ? nullptr : it->get();
}

PlaylistController* Audio::FindPlaylistControllerOrWarn(std::string_view name) {
    PlaylistController* c = FindPlaylistController(name);
    if (!c && g_audio && g_audio->warnedControllers.emplace(name).second) {
        Log::Warning("Audio: no playlist controller named '{}'", name);
    }
    return c;
}

bool Audio::ChangeMusicClip(std::string_view clipName, std::string_view controllerName) {
    PlaylistController* c = FindPlaylistControllerOrWarn(controllerName);
    return c && c->ChangeClip(clipName);
}

void Audio::Update() {
    if (Engine::Exists()) Update(Time::UnscaledDeltaTime());
}

void Audio::Update(float realDeltaSeconds) {
    if (!g_audio) return;
    // Advance calls back into State::Refresh, which does not add or remove controllers, so the
    // loop's iterators stay valid.
    for (auto& c : g_audio->controllers) c->Advance(realDeltaSeconds);
}

}  // namespace engine
