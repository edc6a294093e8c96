#pragma once
// Stored integer preferences: the player's switches that must survive a restart. They live in
// memory and reach the disk only on Save(), which replaces the file atomically (a crash during a
// save leaves the previous file whole). A file that cannot be read as preferences is reported,
// gives empty preferences, and is copied to "<file>.bad" before the first save replaces it, so
// nothing is lost silently. Main thread only.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static constexpr const char* k_fileName = "prefs.json";

    // Reads the file; a missing file gives empty preferences.
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The preferences of the current data folder, read on first use. One instance per folder
    // lives until the process ends, so the reference stays valid when the folder changes.
    static Preferences& Shared();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // Writes every key to the file; false (and an error in the log) when the file could not be
    // replaced, in which case the previous file is untouched.
    bool Save();
    // Drops unsaved changes and reads the file again, as a new launch would.
    void Reload();

    const std::filesystem::path& File() const { return m_file; }
    bool HasUnsavedChanges() const { return m_dirty; }

private:
    void Load();
    bool KeepBadFileAside();

    std::filesystem::path m_file;
    std::map<std::string, int, std::less<>> m_values;
    bool m_dirty = false;
    bool m_fileIsBad = false;  // the file on disk holds something we could not read back whole
};

}  // namespace engine
