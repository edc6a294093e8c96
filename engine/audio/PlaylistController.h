#pragma once
// A music playlist controller: plays one clip of its playlist at a time, looping, and switches to
// another clip by name. It has its own volume (with fades in real time, so that a fade started
// while the game is paused still runs) and its own mute on top of the mixer mute. Controllers are
// made and owned by the audio facade and found by name (Audio::FindPlaylistController); keep an
// engine::Ref to one across frames, since it goes away with the audio module or
// Audio::DestroyPlaylistController.
//
// Only one music stream plays at a time: the controller that most recently started a clip owns
// it.

#include "engine/audio/SoundBank.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace engine {

class PlaylistController : public Object {
public:
    // What the controller tells its owner after each change of its audible state.
    class Output {
    public:
        virtual void Refresh(PlaylistController& controller) = 0;

    protected:
        ~Output() = default;
    };

    PlaylistController(std::string name, PlaylistDefinition playlist, const SoundBank& bank, Output& output);

    const std::string& Name() const { return m_name; }
    const PlaylistDefinition& Playlist() const { return m_playlist; }

    // Starts (or goes on with) the current clip; Stop silences the controller until the next Play.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing; }

    // Switches to the clip of that name and plays it. The clip already playing goes on without
    // restarting; a name that is not in the playlist is refused with a warning (false).
    bool ChangeClip(std::string_view clipName);
    const std::string& CurrentClip() const { return m_clip->name; }
    const MusicClip& CurrentMusicClip() const { return *m_clip; }

    void Mute();
    void Unmute();
    bool IsMuted() const { return m_muted; }

    // The playlist's volume, 0 to 1. SetVolume cancels a running fade.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    // Moves the volume linearly to `volume` over `seconds` of real time; 0 seconds or less sets it
    // at once. A new fade starts from wherever the previous one had got to.
    void FadeToVolume(float volume, float seconds);
    bool IsFading() const { return m_fadeDuration > 0.0f; }

    // Volume after the controller's mute, fades and the clip's own volume (not the mixer mute).
    float OutputVolume() const;

    // Advances a running fade; called by the audio facade once per frame with the real frame time.
    void Advance(float realDeltaSeconds);

private:
    std::string m_name;
    PlaylistDefinition m_playlist;
    const SoundBank& m_bank;
    Output& m_output;
    const MusicClip* m_clip = nullptr;
    bool m_playing = false;
    bool m_muted = false;
    float m_volume = 1.0f;
    float m_fadeFrom = 0.0f;
    float m_fadeTo = 0.0f;
    float m_fadeDuration = 0.0f;  // 0: no fade running
    float m_fadeElapsed = 0.0f;
};

}  // namespace engine
