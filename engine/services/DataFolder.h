#pragma once
// The persistent data folder: where the preferences, the save file and the analytics lines live.
// Chosen in this order: a path set on the running engine's data folder module (tests), the
// engine's configured folder (--data-dir, or a headless run's temporary one), then
// $XDG_DATA_HOME/orvane, then ~/.local/share/orvane. Asking for the folder creates it when it is
// missing; a folder that cannot be created is reported once, and the writes into it then fail and
// report themselves. The executable claims its folder at start instead (see DataFolderLock.h):
// a folder it cannot write or that another process holds stops it before the game starts.

#include "engine/core/EngineModule.h"
#include "engine/services/DataFolderLock.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace engine {

class DataFolder {
public:
    static constexpr const char* k_appFolderName = "orvane";

    static std::filesystem::path Path();
    // The folder of a run that names none: $XDG_DATA_HOME/orvane, else ~/.local/share/orvane,
    // else one under the temporary folder. Creates nothing.
    static std::filesystem::path UserPath();

    // Overrides every other source while the engine runs; an empty path removes the override.
    // std::logic_error when the engine has no data folder module.
    static void SetPath(const std::filesystem::path& path);
};

// The data folder of one Engine: the override of SetPath, and a headless run's temporary folder,
// removed with everything in it when the module goes (the last of the engine's modules). With
// `claim`, the folder the engine resolves to is made, probed and locked for the module's life;
// DataFolderError when that fails (a temporary folder is removed first).
class DataFolderModule final : public EngineModule {
public:
    explicit DataFolderModule(std::filesystem::path temporary = {}, bool claim = false);
    ~DataFolderModule() override;

    const std::filesystem::path& Override() const { return m_override; }
    void SetOverride(std::filesystem::path path) { m_override = std::move(path); }

private:
    std::filesystem::path m_override;
    std::filesystem::path m_temporary;
    std::optional<DataFolderLock> m_lock;
};

}  // namespace engine
