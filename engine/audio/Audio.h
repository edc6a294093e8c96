#pragma once
// The audio facade of the game: sound groups played by name, the music playlist controllers found
// by name, and the mixer mute. The audio system is one of the Engine's modules (AudioModule);
// without one every call does nothing, so code that makes sounds runs unchanged anywhere.
//
// The module takes the sound data (by default sounds/groups.json in the asset folder: the running
// engine's EngineConfig::assetDir, else the compiled-in assets folder) and a backend: the null one
// records what was played (headless mode, tests), the SDL one opens the audio device and falls back
// to the null backend with a warning when none opens.
//
// Random draws (the variation of a group, the group's own pitch) come from engine::Random and are
// made the same way whatever the backend, so a seeded headless run and a window run agree.
//
// The app hooks Audio::Update into the engine's Render stage: it advances the music fades by the
// unscaled frame time, so fades run while the game is paused.

#include "engine/audio/PlaylistController.h"
#include "engine/core/EngineModule.h"
#include "engine/audio/SoundBank.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class NullAudioBackend;

class Audio {
public:
    static constexpr float MinPitch = 0.1f;
    static constexpr float MaxPitch = 4.0f;
    static constexpr std::string_view DefaultControllerName = "MusicController";

    static bool IsInitialized();
    // "null", "sdl", or empty without an audio module.
    static std::string_view BackendName();
    // The recorder when the null backend is in use, else nullptr.
    static NullAudioBackend* Recorder();
    // The sound data in use; an empty bank without an audio module.
    static const SoundBank& Bank();
    // The groups file an audio module reads when given no sound data.
    static std::filesystem::path DefaultGroupsFile();

    // Fire and forget. The final volume is the group's volume times `volume`; without `pitch` the
    // group's own pitch is drawn from its range. Volume is kept within 0 to 1 and pitch within
    // MinPitch to MaxPitch (a pitch that is not a number plays at 1). An empty name plays nothing
    // (a sound field left unset); a name without a group logs one warning per name.
    static void PlaySound(std::string_view name, float volume = 1.0f, std::optional<float> pitch = std::nullopt);
    static bool HasSoundGroup(std::string_view name);

    // Silences every sound, music included, until unmuted.
    static void SetMixerMuted(bool muted);
    static bool MixerMuted();

    // Makes a controller from the playlist of the same name in the sound data, replacing a
    // controller of that name; it starts its start clip unless the playlist says otherwise.
    // Throws AssetError when the sound data has no such playlist. nullptr without an audio module.
    static PlaylistController* CreatePlaylistController(std::string_view name);
    static PlaylistController* CreatePlaylistController(std::string_view name, std::string_view playlist);
    static void DestroyPlaylistController(std::string_view name);
    // nullptr when no controller has that name.
    static PlaylistController* FindPlaylistController(std::string_view name);
    // The same, logging one warning per missing name, for callers that only act when it exists.
    static PlaylistController* FindPlaylistControllerOrWarn(std::string_view name);
    // Switches the named controller (found with a warning when missing) to a clip.
    static bool ChangeMusicClip(std::string_view clipName, std::string_view controllerName = DefaultControllerName);

    // Advances the music fades; Update() reads the engine's unscaled frame time.
    static void Update();
    static void Update(float realDeltaSeconds);
};

enum class AudioOutput { Null, Sdl };

// The audio system of one Engine. Throws AssetError on bad sound data and std::logic_error when an
// audio module exists already.
class AudioModule final : public EngineModule {
public:
    AudioModule(AudioOutput output, SoundBank bank);
    // Reads the sound data from `groupsFile` (empty: DefaultGroupsFile()).
    explicit AudioModule(AudioOutput output, const std::filesystem::path& groupsFile = {});
    ~AudioModule() override;

    struct State;

private:
    std::unique_ptr<State> m_state;
};

}  // namespace engine
