#pragma once
// The game's sound data, read from one JSON file (assets/sounds/groups.json):
//   sound groups  a name, one or more WAV variations (one is picked at random per play), a base
//                 volume and the pitch range the default pitch is drawn from;
//   music clips   a name and a looping WAV;
//   playlists     the clips a playlist controller may switch between, its start clip and volume.
// File paths in the JSON are relative to the folder of the JSON file; the bank keeps them
// absolute. The file is read by the field reader, under the rules of every asset file (finite
// numbers that fit a float, no unknown field, no key given twice): a bad file is refused as a
// whole with an AssetError naming the file and the field. The shape, with the defaults of the
// optional fields:
//   { "sounds":    { "SFX_Block_Hit": { "files": ["a.wav", "b.wav"], "volume": 1,
//                                       "pitch": 1 or [min, max] } },
//     "music":     { "Music_Dig": { "file": "music_dig.wav", "volume": 1 } },
//     "playlists": { "MusicController": { "clips": ["Music_Dig", "Music_Defend"],
//                                         "startClip": <the first clip>, "volume": 1,
//                                         "autoPlay": true } } }

#include "engine/assets/AssetError.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SoundGroup {
    std::string name;
    std::vector<std::string> files;
    float volume = 1.0f;    // multiplies the caller's volume
    float pitchMin = 1.0f;  // the group's own pitch is drawn from [pitchMin, pitchMax]
    float pitchMax = 1.0f;
};

struct MusicClip {
    std::string name;
    std::string file;
    float volume = 1.0f;  // multiplies the playlist's volume
};

struct PlaylistDefinition {
    std::string name;
    std::vector<std::string> clips;  // names of music clips of the same bank
    std::string startClip;           // one of clips
    float volume = 1.0f;
    bool autoPlay = true;            // a controller made from it starts its start clip at once
};

class SoundBank {
public:
    template <typename T>
    using ByName = std::map<std::string, T, std::less<>>;

    // Throws AssetError when the file cannot be read or is malformed.
    static SoundBank LoadFile(const std::filesystem::path& file);
    // `sourceName` is the file named in errors; relative paths resolve against `baseDir`.
    static SoundBank Parse(std::string_view jsonText, std::string_view sourceName,
                           const std::filesystem::path& baseDir);

    const SoundGroup* FindGroup(std::string_view name) const;
    const MusicClip* FindClip(std::string_view name) const;
    const PlaylistDefinition* FindPlaylist(std::string_view name) const;

    // The file the bank was read from (as named in errors).
    const std::string& Source() const { return m_source; }
    const ByName<SoundGroup>& Groups() const { return m_groups; }
    const ByName<MusicClip>& Clips() const { return m_clips; }
    const ByName<PlaylistDefinition>& Playlists() const { return m_playlists; }

    // Every referenced file that does not exist, in name order; loading does not require them so
    // that the headless mode and the tests need no audio files.
    std::vector<std::string> MissingFiles() const;

private:
    std::string m_source;
    ByName<SoundGroup> m_groups;
    ByName<MusicClip> m_clips;
    ByName<PlaylistDefinition> m_playlists;
};

}  // namespace engine
