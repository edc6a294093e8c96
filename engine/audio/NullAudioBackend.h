#pragma once
// The headless audio backend: plays nothing and records what it was asked, with the frame number,
// so that tests can check which sounds a behaviour made. The sound log keeps only the most recent
// plays (a long run must not grow without bound) beside a count of every play per sound group.

#include "engine/audio/AudioBackend.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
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
    // How many of the latest plays the log keeps.
    static constexpr std::size_t k_playedWindow = 256;

    std::string_view Name() const override { return "null"; }
    void PlaySound(const SoundPlay& play) override;
    void SetMixerMuted(bool muted) override;
    void PlayMusic(const MusicClip& clip) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override { m_musicVolume = volume; }

    // The latest plays, oldest first: at most k_playedWindow of them.
    const std::deque<PlayedSound>& Played() const { return m_played; }
    // Every play since the start (or the last ClearPlayed), audible or not, per group and in all.
    int64_t PlayCount(std::string_view group) const;
    const std::map<std::string, int64_t, std::less<>>& PlayCounts() const { return m_playCounts; }
    int64_t TotalPlayed() const { return m_totalPlayed; }
    // Forgets the recent plays and the counts.
    void ClearPlayed();

    const std::vector<MixerMuteChange>& MuteChanges() const { return m_muteChanges; }
    bool MixerMuted() const { return m_muted; }

    // The clip looping now (empty when none), its final volume, and every clip start in order.
    const std::string& MusicClipName() const { return m_musicClip; }
    float MusicVolume() const { return m_musicVolume; }
    const std::vector<std::string>& MusicStarts() const { return m_musicStarts; }

private:
    std::deque<PlayedSound> m_played;
    std::map<std::string, int64_t, std::less<>> m_playCounts;
    int64_t m_totalPlayed = 0;
    std::vector<MixerMuteChange> m_muteChanges;
    bool m_muted = false;
    std::string m_musicClip;
    float m_musicVolume = 0.0f;
    std::vector<std::string> m_musicStarts;
};

}  // namespace engine
