#include "engine/services/DataFolder.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

DataFolderModule* g_current = nullptr;
// The folder whose creation failed last, so that a failure is reported once, not at every write.
std::filesystem::path g_reported;
bool g_tempWarned = false;

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Services started without a login environment have no HOME but still have a passwd entry.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir) {
        return found->pw_dir;
    }
    return {};
}

// The user's folder; `homeless` tells when there was no home folder for it.
std::filesystem::path UserFolder(bool& homeless) {
    homeless = false;
    // A relative XDG_DATA_HOME is invalid by its own rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / DataFolder::k_appFolderName;
    }
    if (auto home = HomeFolder(); !home.empty()) return home / ".local" / "share" / DataFolder::k_appFolderName;
    homeless = true;
    std::error_code ec;
    auto temp = std::filesystem::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    return temp / DataFolder::k_appFolderName;
}

std::filesystem::path Resolve() {
    if (g_current && !g_current->Override().empty()) return g_current->Override();
    if (Engine::Exists() && !Engine::Current().Config().dataDir.empty()) return Engine::Current().Config().dataDir;
    bool homeless = false;
    auto folder = UserFolder(homeless);
    if (homeless && !std::exchange(g_tempWarned, true)) {
        Log::Warning("no home folder found; keeping data in {}, which may not survive a restart", folder.string());
    }
    return folder;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    auto path = Resolve();
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return path;
    std::filesystem::create_directories(path, ec);
    if (ec && path != g_reported) {
        g_reported = path;
        Log::Error("cannot create the data folder {}: {}", path.string(), ec.message());
    }
    return path;
}

std::filesystem::path DataFolder::UserPath() {
    bool homeless = false;
    return UserFolder(homeless);
}

void DataFolder::SetPath(const std::filesystem::path& path) {
    if (!g_current) throw std::logic_error("engine::DataFolder::SetPath: the engine has no data folder module");
    g_current->SetOverride(path);
}

DataFolderModule::DataFolderModule(std::filesystem::path temporary, bool claim) : m_temporary(std::move(temporary)) {
    if (g_current) throw std::logic_error("engine::DataFolderModule: only one data folder module may exist at a time");
    if (claim) {
        try {
            m_lock.emplace(Resolve());
        } catch (...) {
            std::error_code ec;
            if (!m_temporary.empty()) std::filesystem::remove_all(m_temporary, ec);
            throw;
        }
    }
    g_current = this;
}

DataFolderModule::~DataFolderModule() {
    g_current = nullptr;
    m_lock.reset();  // before the temporary folder that holds its file goes
    if (m_temporary.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(m_temporary, ec);
}

}  // namespace engine
