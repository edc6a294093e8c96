/*
 * Records each request in logs and counters instead of playing it, stamping sounds and mute
 * changes with the current frame.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

int64_t CurrentFrame() { return Engine::Exists() ? Time::FrameCount() : 0; }

}  // namespace

void NullAudioBackend::PlaySound(const SoundPlay& play) {
    // Dropping the oldest entry first keeps the log at k_playedWindow; the counts below still
    // include dropped plays.
    if (m_played.size() == k_playedWindow) m_played.pop_front();
    m_played.push_back(PlayedSound{std::string(play.group), std::string(play.file), play.volume, play.pitch, play.audible, CurrentFrame()});
    auto count = m_playCounts.find(play.group);
    // The lookup takes the string_view as it is, so a key string is built only for a group's first
    // play.
    if (count == m_playCounts.end()) count = m_playCounts.emplace(std::string(play.group), 0).first;
    ++count->second;
    ++m_totalPlayed;
}

int64_t NullAudioBackend::PlayCount(std::string_view group) const {
    const auto count = m_playCounts.find(group);
    return count == m_playCounts.end() ? 0 : count->second;
}

void NullAudioBackend::ClearPlayed() {
    m_played.clear();
    m_playCounts.clear();
    m_totalPlayed = 0;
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
