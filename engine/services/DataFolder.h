#pragma once
// The persistent data folder: where the preferences, the save file and the analytics lines live.
// Chosen in this order: a path set here (tests), the engine's configured folder (--data-dir), then
// $XDG_DATA_HOME/orvane, then ~/.local/share/orvane. Asking for the folder creates it when it is
// missing; a folder that cannot be created is reported once, and the writes into it then fail and
// report themselves.

#include <filesystem>

namespace engine {

class DataFolder {
public:
    static constexpr const char* k_appFolderName = "orvane";

    static std::filesystem::path Path();

    // Overrides every other source; an empty path removes the override.
    static void SetPath(const std::filesystem::path& path);
};

}  // namespace engine
