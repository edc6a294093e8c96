/*
 * Turns the JSON text of a sound bank into lookup tables of sound groups, music clips and
 * playlists. LoadFile reads the text and hands it to Parse, which reads each section's entries
 * through a field reader, checks ranges and names, and resolves file names against the bank's
 * folder. Music is read before playlists because each playlist's clip names are checked against
 * the clips already stored. Whether the audio files exist is not part of parsing; MissingFiles
 * answers that separately.
 */
#include "engine/audio/SoundBank.h"

#include "engine/assets/FieldReader.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

float ReadVolume(const FieldReader& f) {
    float volume = 1.0f;
    // Without the field the volume stays 1. The range test is written negated so that NaN, which
    // fails both comparisons, would be refused as well.
    if (f.Read("volume", volume) && !(volume >= 0.0f && volume <= 1.0f))
        f.Fail("volume", fmt::format("expected a volume from 0 to 1, got {}", volume));
    return volume;
}

// A file name of the bank, made absolute against the bank's folder.
std::string ResolveFile(const FieldReader& f, const std::string& field, const std::string& name,
                        const std::filesystem::path& baseDir) {
    // An empty name would otherwise resolve to the bank's folder itself.
    if (name.empty()) f.Fail(field, "expected a non-empty file name");
    const std::filesystem::path p(name);
    // Normalising drops the dot segments: with the folder /data/sounds, "../ui/click.wav" becomes
    // /data/ui/click.wav. An absolute name ignores the folder.
    return (p.is_absolute() ? p : baseDir / p).lexically_normal().string();
}

// Reads all fields first, then refuses unknown ones, and only then checks and resolves the file
// list. Without a pitch field the range keeps its default of [1, 1].
SoundGroup ReadGroup(const std::string& name, const FieldReader& f, const std::filesystem::path& baseDir) {
    SoundGroup g;
    g.name = name;
    std::vector<std::string> files;
    f.ReadRequired("files", files);
    g.volume = ReadVolume(f);
    if (const FieldReader::Json* pitch = f.ReadJson("pitch")) {
        if (pitch->is_array()) {
            std::vector<float> range;
            f.Read("pitch", range);
            // The two elements are indexed right after this check, so it relies on Fail throwing
            // rather than returning.
            if (range.size() != 2) f.Fail("pitch", fmt::format("expected a number or a [min, max] pair, got an array of {}", range.size()));
            g.pitchMin = range[0];
            g.pitchMax = range[1];
        } else if (pitch->is_number()) {
            // A single number becomes a range of no width: 1.2 is stored as [1.2, 1.2].
            f.Read("pitch", g.pitchMin);
            g.pitchMax = g.pitchMin;
        } else {
            f.Fail("pitch", "expected a number or a [min, max] pair, got " + FieldReader::Describe(*pitch));
        }
        // Checks both forms of the field at once. Only the minimum is compared with 0, because the
        // maximum may not be below it.
        if (!(g.pitchMin > 0.0f) || g.pitchMin > g.pitchMax)
            f.Fail("pitch", fmt::format("expected 0 < min <= max, got [{}, {}]", g.pitchMin, g.pitchMax));
    }
    f.RefuseUnread();
    if (files.empty()) f.Fail("files", "expected a non-empty list of WAV files");
    // The index goes into the field name so that an error points at the very entry, such as
    // files[2].
    for (size_t i = 0; i < files.size(); ++i) g.files.push_back(ResolveFile(f, fmt::format("files[{}]", i), files[i], baseDir));
    return g;
}

MusicClip ReadClip(const std::string& name, const FieldReader& f, const std::filesystem::path& baseDir) {
    MusicClip c;
    c.name = name;
    std::string file;
    f.ReadRequired("file", file);
    c.volume = ReadVolume(f);
    f.RefuseUnread();
    c.file = ResolveFile(f, "file", file, baseDir);
    return c;
}

// Needs the bank's complete clip table, since a name not found in it is an error.
PlaylistDefinition ReadPlaylist(const std::string& name, const FieldReader& f, const SoundBank::ByName<MusicClip>& clips) {
    PlaylistDefinition p;
    p.name = name;
    f.ReadRequired("clips", p.clips);
    // Remembered because a start clip that was left out is filled in below, while one that was
    // given has to be in the list.
    const bool hasStart = f.Read("startClip", p.startClip);
    p.volume = ReadVolume(f);
    f.Read("autoPlay", p.autoPlay);
    f.RefuseUnread();
    if (p.clips.empty()) f.Fail("clips", "expected a non-empty list of music clip names");
    for (size_t i = 0; i < p.clips.size(); ++i)
        if (clips.find(p.clips[i]) == clips.end()) f.Fail(fmt::format("clips[{}]", i), fmt::format("no music clip named '{}'", p.clips[i]));
    // The list is known to be non-empty here, so it has a first clip to fall back on.
    if (!hasStart) p.startClip = p.clips.front();
    else if (std::find(p.clips.begin(), p.clips.end(), p.startClip) == p.clips.end())
        f.Fail("startClip", fmt::format("'{}' is not one of the playlist's clips", p.startClip));
    return p;
}

}  // namespace

SoundBank SoundBank::LoadFile(const std::filesystem::path& file) {
    return Parse(FieldReader::ReadFileText(file.string()), file.string(), file.parent_path());
}

SoundBank SoundBank::Parse(std::string_view jsonText, std::string_view sourceName,
                           const std::filesystem::path& baseDir) {
    SoundBank bank;
    bank.m_source = std::string(sourceName);
    const FieldReader::Json root = FieldReader::ParseDocument(jsonText, bank.m_source);
    FieldReader::ReadTopLevel(root, bank.m_source, [&](const FieldReader& top) {
        // The sections' keys are free names: the sounds, clips and playlists themselves.
        const auto sounds = top.Entries("sounds");
        const auto music = top.Entries("music");
        const auto playlists = top.Entries("playlists");
        // All three sections have been asked for by now, so a key still unread is not a section of
        // the bank.
        top.RefuseUnread();
        for (const auto& [name, f] : sounds) bank.m_groups.emplace(name, ReadGroup(name, f, baseDir));
        for (const auto& [name, f] : music) bank.m_clips.emplace(name, ReadClip(name, f, baseDir));
        // After the music: a playlist names clips of this bank.
        for (const auto& [name, f] : playlists) bank.m_playlists.emplace(name, ReadPlaylist(name, f, bank.m_clips));
    });
    return bank;
}

// Gives null for an unknown name. The pointer leads into the bank's own map and must not outlive
// it; the map's transparent comparison allows the search without building a std::string.
const SoundGroup* SoundBank::FindGroup(std::string_view name) const {
    auto it = m_groups.find(name);
    return it == m_groups.end() ? nullptr : &it->second;
}

const MusicClip* SoundBank::FindClip(std::string_view name) const {
    auto it = m_clips.find(name);
    return it == m_clips.end() ? nullptr : &it->second;
}

const PlaylistDefinition* SoundBank::FindPlaylist(std::string_view name) const {
    auto it = m_playlists.find(name);
    return it == m_playlists.end() ? nullptr : &it->second;
}

// Lists the groups' files first, then the clips'. A file that several entries refer to appears
// once for each of them.
std::vector<std::string> SoundBank::MissingFiles() const {
    std::vector<std::string> missing;
    auto check = [&](const std::string& f) {
        std::error_code ec;
        // With the error_code overload a path that cannot be examined counts as missing instead of
        // throwing.
        if (!std::filesystem::is_regular_file(f, ec)) missing.push_back(f);
    };
    for (const auto& [name, g] : m_groups) {
        for (const auto& f : g.files) check(f);
    }
    for (const auto& [name, c] : m_clips) check(c.file);
    return missing;
}

}  // namespace engine
