#include "engine/audio/SoundBank.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace engine {

namespace {

using Json = nlohmann::json;

// Reads one JSON object, naming the file and the dotted field path in every error.
class Reader {
public:
    Reader(std::string_view source, const std::filesystem::path& baseDir)
        : m_source(source), m_baseDir(baseDir) {}

    [[noreturn]] void Fail(const std::string& field, std::string_view what) const {
        throw AssetError(m_source, field, std::string(what));
    }

    // Unknown keys are refused: a misspelt field would otherwise be silently ignored.
    void OnlyKeys(const Json& object, const std::string& field,
                  std::initializer_list<std::string_view> allowed) const {
        if (!object.is_object()) Fail(field, "expected an object");
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (std::string_view a : allowed) known = known || key == a;
            if (!known) Fail(Join(field, key), "unknown field");
        }
    }

    float Volume(const Json& object, const std::string& field) const {
        if (!object.contains("volume")) return 1.0f;
        const std::string path = Join(field, "volume");
        const float v = Number(object["volume"], path);
        if (v < 0.0f || v > 1.0f) Fail(path, "expected a volume from 0 to 1");
        return v;
    }

    float Number(const Json& value, const std::string& field) const {
        if (!value.is_number()) Fail(field, "expected a number");
        const double d = value.get<double>();
        if (!std::isfinite(d)) Fail(field, "expected a finite number");
        return static_cast<float>(d);
    }

    std::string Text(const Json& value, const std::string& field) const {
        if (!value.is_string() || value.get<std::string>().empty()) Fail(field, "expected a non-empty text");
        return value.get<std::string>();
    }

    std::string File(const Json& value, const std::string& field) const {
        const std::filesystem::path p(Text(value, field));
        return (p.is_absolute() ? p : m_baseDir / p).lexically_normal().string();
    }

    static std::string Join(const std::string& field, std::string_view key) {
        return field.empty() ? std::string(key) : fmt::format("{}.{}", field, key);
    }

private:
    std::string m_source;
    std::filesystem::path m_baseDir;
};

SoundGroup ReadGroup(const Reader& r, const std::string& name, const Json& j, const std::string& field) {
    r.OnlyKeys(j, field, {"files", "volume", "pitch"});
    SoundGroup g;
    g.name = name;
    const std::string filesField = Reader::Join(field, "files");
    if (!j.contains("files") || !j["files"].is_array() || j["files"].empty()) {
        r.Fail(filesField, "expected a non-empty list of WAV files");
    }
    for (size_t i = 0; i < j["files"].size(); ++i) {
        g.files.push_back(r.File(j["files"][i], fmt::format("{}[{}]", filesField, i)));
    }
    g.volume = r.Volume(j, field);
    if (j.contains("pitch")) {
        const std::string pitchField = Reader::Join(field, "pitch");
        const Json& p = j["pitch"];
        if (p.is_number()) {
            g.pitchMin = g.pitchMax = r.Number(p, pitchField);
        } else if (p.is_array() && p.size() == 2) {
            g.pitchMin = r.Number(p[0], pitchField + "[0]");
            g.pitchMax = r.Number(p[1], pitchField + "[1]");
        } else {
            r.Fail(pitchField, "expected a number or a [min, max] pair");
        }
        if (!(g.pitchMin > 0.0f) || g.pitchMin > g.pitchMax) {
            r.Fail(pitchField, "expected 0 < min <= max");
        }
    }
    return g;
}

MusicClip ReadClip(const Reader& r, const std::string& name, const Json& j, const std::string& field) {
    r.OnlyKeys(j, field, {"file", "volume"});
    MusicClip c;
    c.name = name;
    if (!j.contains("file")) r.Fail(Reader::Join(field, "file"), "missing");
    c.file = r.File(j["file"], Reader::Join(field, "file"));
    c.volume = r.Volume(j, field);
    return c;
}

PlaylistDefinition ReadPlaylist(const Reader& r, const std::string& name, const Json& j,
                                const std::string& field, const SoundBank::ByName<MusicClip>& clips) {
    r.OnlyKeys(j, field, {"clips", "startClip", "volume", "autoPlay"});
    PlaylistDefinition p;
    p.name = name;
    const std::string clipsField = Reader::Join(field, "clips");
    if (!j.contains("clips") || !j["clips"].is_array() || j["clips"].empty()) {
        r.Fail(clipsField, "expected a non-empty list of music clip names");
    }
    for (size_t i = 0; i < j["clips"].size(); ++i) {
        const std::string itemField = fmt::format("{}[{}]", clipsField, i);
        std::string clip = r.Text(j["clips"][i], itemField);
        if (clips.find(clip) == clips.end()) r.Fail(itemField, fmt::format("no music clip named '{}'", clip));
        p.clips.push_back(std::move(clip));
    }
    p.startClip = p.clips.front();
    if (j.contains("startClip")) {
        const std::string startField = Reader::Join(field, "startClip");
        p.startClip = r.Text(j["startClip"], startField);
        bool listed = false;
        for (const auto& c : p.clips) listed = listed || c == p.startClip;
        if (!listed) r.Fail(startField, fmt::format("'{}' is not one of the playlist's clips", p.startClip));
    }
    p.volume = r.Volume(j, field);
    if (j.contains("autoPlay")) {
        if (!j["autoPlay"].is_boolean()) r.Fail(Reader::Join(field, "autoPlay"), "expected true or false");
        p.autoPlay = j["autoPlay"].get<bool>();
    }
    return p;
}

}  // namespace

SoundBank SoundBank::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(file.string(), "", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), file.parent_path());
}

SoundBank SoundBank::Parse(std::string_view jsonText, std::string_view sourceName,
                           const std::filesystem::path& baseDir) {
    const Reader r(sourceName, baseDir);
    Json root;
    try {
        root = Json::parse(jsonText);
    } catch (const Json::parse_error& e) {
        throw AssetError(std::string(sourceName), "", fmt::format("not valid JSON: {}", e.what()));
    }
    r.OnlyKeys(root, "", {"sounds", "music", "playlists"});

    SoundBank bank;
    bank.m_source = std::string(sourceName);
    // The sections' keys are free names; only their type is checked.
    auto section = [&](const char* key) -> const Json& {
        static const Json empty = Json::object();
        if (!root.contains(key)) return empty;
        if (!root[key].is_object()) r.Fail(key, "expected an object of named entries");
        return root[key];
    };
    for (const auto& [name, value] : section("sounds").items()) {
        bank.m_groups.emplace(name, ReadGroup(r, name, value, Reader::Join("sounds", name)));
    }
    for (const auto& [name, value] : section("music").items()) {
        bank.m_clips.emplace(name, ReadClip(r, name, value, Reader::Join("music", name)));
    }
    for (const auto& [name, value] : section("playlists").items()) {
        bank.m_playlists.emplace(name, ReadPlaylist(r, name, value, Reader::Join("playlists", name), bank.m_clips));
    }
    return bank;
}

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

std::vector<std::string> SoundBank::MissingFiles() const {
    std::vector<std::string> missing;
    auto check = [&](const std::string& f) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(f, ec)) missing.push_back(f);
    };
    for (const auto& [name, g] : m_groups) {
        for (const auto& f : g.files) check(f);
    }
    for (const auto& [name, c] : m_clips) check(c.file);
    return missing;
}

}  // namespace engine
