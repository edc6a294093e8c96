/*
 * Keeps the playing, mute, clip and fade state of one playlist and reports changes through
 * Output::Refresh, whose receiver reads the new state back. State is therefore updated before each
 * Refresh call. Fades move only when Advance is called.
 */
#include "engine/audio/PlaylistController.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

float ClampVolume(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

PlaylistController::PlaylistController(std::string name, PlaylistDefinition playlist, const SoundBank& bank,
                                       Output& output)
    : m_name(std::move(name)), m_playlist(std::move(playlist)), m_bank(bank), m_output(output) {
    // Once construction succeeds m_clip is never null, which CurrentMusicClip and OutputVolume
    // rely on.
    m_clip = m_bank.FindClip(m_playlist.startClip);
    if (!m_clip) {
        throw AssetError(m_bank.Source(), "playlists." + m_playlist.name + ".startClip",
                         "no music clip named '" + m_playlist.startClip + "'");
    }
    m_volume = ClampVolume(m_playlist.volume);
}

void PlaylistController::Play() {
    m_playing = true;
    m_output.Refresh(*this);
}

void PlaylistController::Stop() {
    m_playing = false;
    m_output.Refresh(*this);
}

bool PlaylistController::ChangeClip(std::string_view clipName) {
    // The clip must be in this playlist as well as in the bank; on refusal the current clip and
    // playing state stay unchanged.
    const bool listed = std::find(m_playlist.clips.begin(), m_playlist.clips.end(), clipName) != m_playlist.clips.end();
    const MusicClip* clip = listed ? m_bank.FindClip(clipName) : nullptr;
    if (!clip) {
        Log::Warning("Audio: playlist controller '{}' has no clip named '{}'", m_name, clipName);
        return false;
    }
    m_clip = clip;
    // Also starts a controller that was stopped.
    m_playing = true;
    m_output.Refresh(*this);
    return true;
}

void PlaylistController::Mute() {
    m_muted = true;
    m_output.Refresh(*this);
}

void PlaylistController::Unmute() {
    m_muted = false;
    m_output.Refresh(*this);
}

void PlaylistController::SetVolume(float volume) {
    if (!std::isfinite(volume)) {
        Log::Warning("Audio: playlist controller '{}' ignores a volume that is not a number", m_name);
        return;
    }
    // Ends a running fade, whose next step would otherwise overwrite the volume set here.
    m_fadeDuration = 0.0f;
    m_volume = ClampVolume(volume);
    m_output.Refresh(*this);
}

void PlaylistController::FadeToVolume(float volume, float seconds) {
    if (!std::isfinite(volume) || std::isnan(seconds)) {
        Log::Warning("Audio: playlist controller '{}' ignores a fade that is not a number", m_name);
        return;
    }
    // A zero duration must not reach the fade fields, where it means that no fade is running.
    if (!(seconds > 0.0f)) {
        SetVolume(volume);
        return;
    }
    m_fadeFrom = m_volume;
    m_fadeTo = ClampVolume(volume);
    m_fadeDuration = seconds;
    m_fadeElapsed = 0.0f;
}

float PlaylistController::OutputVolume() const { return m_muted ? 0.0f : m_volume * m_clip->volume; }

void PlaylistController::Advance(float realDeltaSeconds) {
    if (!IsFading() || !(realDeltaSeconds > 0.0f)) return;
    m_fadeElapsed += realDeltaSeconds;
    // The last step lands exactly on the target, however far the frame time overshoots the end.
    if (m_fadeElapsed >= m_fadeDuration) {
        m_volume = m_fadeTo;
        m_fadeDuration = 0.0f;
    } else {
        // Fading from 1 to 0 over 2 seconds, 0.5 seconds in: t is 0.25 and the volume 0.75.
        const float t = m_fadeElapsed / m_fadeDuration;
        m_volume = m_fadeFrom + (m_fadeTo - m_fadeFrom) * t;
    }
    m_output.Refresh(*this);
}

}  // namespace engine
