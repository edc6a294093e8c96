/*
 * Keeps integer preferences in m_values, filled from a JSON file by Load and written back whole by
 * Save. Setters touch only memory and raise m_dirty when something really changed. Load raises
 * m_fileIsBad when any part of the file could not be taken over, and Save then copies the old file
 * aside before replacing it. Problems with the file are logged, and the game goes on with the
 * values that could be read.
 */
#include "engine/services/Preferences.h"

#include "engine/core/JsonInt.h"
#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Files.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <system_error>
#include <utility>

namespace engine {
Preferences::Preferences(std::filesystem::path file) : m_file(std::move(file)) { Load(); }

Preferences& Preferences::Shared() {
    static std::map<std::filesystem::path, std::unique_ptr<Preferences>> instances;
    // The path is worked out on each call, so a changed data folder selects another instance. A
    // reference obtained earlier still points at the old folder's preferences.
    const auto file = DataFolder::Path() / k_fileName;
    auto& slot = instances[file];
    if (!slot) slot = std::make_unique<Preferences>(file);
    return *slot;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : it->second;
}

void Preferences::SetInt(std::string_view key, int value) {
    const auto it = m_values.find(key);
    if (it == m_values.end()) {
        m_values.emplace(std::string(key), value);
    } else if (it->second != value) {
        it->second = value;
    } else {
        // Storing the value already held is no change, so it does not mark the preferences
        // unsaved.
        return;
    }
    m_dirty = true;
}

bool Preferences::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void Preferences::DeleteKey(std::string_view key) {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return;
    m_values.erase(it);
    m_dirty = true;
}

void Preferences::Reload() {
    // Load only adds to m_values and only ever raises m_fileIsBad, and it returns at once for a
    // missing file, so the old state has to be cleared here.
    m_values.clear();
    m_dirty = false;
    m_fileIsBad = false;
    Load();
}

void Preferences::Load() {
    const Files::ReadResult file = Files::Read(m_file);
    // A missing file is the normal first launch: no warning, and m_fileIsBad stays false because
    // there is nothing to keep aside.
    if (file.status == Files::ReadStatus::Missing) return;
    if (file.status == Files::ReadStatus::Failed) {
        Log::Warning("{}: cannot be read ({}); starting with empty preferences", m_file.string(), file.error);
        m_fileIsBad = true;
        return;
    }

    // Printing a value in the warnings below recurses once per level: refuse a deep file first.
    if (JsonNestingDepth(file.bytes) > k_maxJsonDepth) {
        Log::Warning("{}: not valid JSON (nested deeper than {} levels); starting with empty preferences", m_file.string(),
                     k_maxJsonDepth);
        m_fileIsBad = true;
        return;
    }
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(file.bytes);
    } catch (const nlohmann::json::exception& e) {
        // Not only parse errors: a number beyond a double's range is an out_of_range.
        Log::Warning("{}: not valid JSON ({}); starting with empty preferences", m_file.string(), e.what());
        m_fileIsBad = true;
        return;
    }
    if (!root.is_object()) {
        Log::Warning("{}: the top level is not an object; starting with empty preferences", m_file.string());
        m_fileIsBad = true;
        return;
    }
    // One bad entry does not cost the others: the remaining integers are still loaded. The file is
    // marked bad all the same, since the next save writes only m_values and would otherwise lose
    // the skipped entry for good.
    for (const auto& [key, value] : root.items()) {
        const std::optional<int32_t> number = JsonInt32(value);
        if (!number) {
            Log::Warning("{}: key \"{}\" is not a 32-bit integer ({}); ignored", m_file.string(), key,
                         value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            m_fileIsBad = true;
            continue;
        }
        m_values.emplace(key, *number);
    }
}

// Reads the file again rather than relying on what Load saw, so the copy holds the bytes on disk
// now. True means the save may go on, which includes a file that has since disappeared. An earlier
// ".bad" copy is replaced.
bool Preferences::KeepBadFileAside() {
    const Files::ReadResult old = Files::Read(m_file);
    if (old.status == Files::ReadStatus::Missing) return true;
    auto bad = m_file;
    bad += ".bad";
    // Through the same atomic replace as the file itself: a link planted at the name is replaced,
    // never written through.
    std::string error = old.error;
    // When the old content cannot even be read, as with a folder at that name, the save is refused
    // rather than risk destroying it. In that case error already holds the reason from the read.
    if (old.status == Files::ReadStatus::Failed || !Files::Replace(bad, old.bytes, std::filesystem::perms(0644), error)) {
        Log::Error("cannot save preferences to {}: the unreadable file could not be kept as {} ({})",
                   m_file.string(), bad.string(), error);
        return false;
    }
    Log::Warning("{}: the unreadable file was kept as {}", m_file.string(), bad.string());
    return true;
}

bool Preferences::Save() {
    const auto folder = m_file.parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    // The error code is tested, not the return value: create_directories also returns false when
    // the folder already exists. With no parent folder, ec keeps its initial "no error".
    if (ec) {
        Log::Error("cannot save preferences to {}: cannot create the folder ({})", m_file.string(), ec.message());
        return false;
    }
    if (m_fileIsBad) {
        if (!KeepBadFileAside()) return false;
        // Cleared only once the copy exists, so a failed copy is tried again at the next save, and
        // a successful one is not repeated if the replace below fails.
        m_fileIsBad = false;
    }

    // Made an object explicitly: a default json value is null, so empty preferences would be
    // written as "null", which Load rejects.
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : m_values) root[key] = value;
    // A key that is not valid UTF-8 is written with replacement characters rather than failing the save.
    const std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::string error;
    if (!Files::Replace(m_file, text, std::filesystem::perms(0644), error)) {
        Log::Error("cannot save preferences to {}: {}", m_file.string(), error);
        return false;
    }
    // Reached only after the replace succeeded; after a failure the changes still count as
    // unsaved.
    m_dirty = false;
    return true;
}

}  // namespace engine
