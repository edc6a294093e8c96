#pragma once
// The persistent data folder: where the preferences, the save file and the analytics lines live.
// Chosen in this order: a path set on the running engine's data folder module (tests), the
// engine's configured folder (--data-dir, or a headless run's temporary one), then
// $XDG_DATA_HOME/orvane, then ~/.local/share/orvane. Asking for the folder creates it when it is
// missing; a folder that cannot be created is reported once, and the writes into it then fail and
// report themselves.

#include "engine/core/EngineModule.h"

#include <filesystem>
#include <utility>

namespace engine {

class DataFolder {
public:
    static constexpr const char* k_appFolderName = "orvane";

    static std::filesystem::path Path();

    // Overrides every other source while the engine runs; an empty path removes the override.
    // std::logic_error when the engine has no data folder module.
    static void SetPath(const std::filesystem::path& path);
};

// The data folder of one Engine: the override of SetPath, and a headless run's temporary folder,
// removed with everything in it when the module goes (the last of the engine's modules).
class DataFolderModule final : public EngineModule {
public:
    explicit DataFolderModule(std::filesystem::path temporary = {});
    ~DataFolderModule() override;

    const std::filesystem::path& Override() const { return m_override; }
    void SetOverride(std::filesystem::path path) { m_override = std::move(path); }

private:
    std::filesystem::path m_override;
    std::filesystem::path m_temporary;
};

}  // namespace engine
