#include "engine/services/DataFolderLock.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace engine {

namespace {

[[noreturn]] void Refuse(const std::filesystem::path& folder, const std::string& why) {
    throw DataFolderError(fmt::format("cannot use the data folder {}: {}", folder.string(), why));
}

std::string ErrnoText(int error) { return std::system_category().message(error); }

// A file made and removed again: the one check that a write would work.
void ProbeWrite(const std::filesystem::path& folder) {
    std::string probe = (folder / ".write-probe-XXXXXX").string();
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) Refuse(folder, "cannot write into it: " + ErrnoText(errno));
    ::close(fd);
    ::unlink(probe.c_str());
}

std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string pid(text, n > 0 ? static_cast<size_t>(n) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid.find_first_not_of("0123456789") == std::string::npos && !pid.empty() ? " (process " + pid + ")" : "";
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : m_folder(folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder)) {
        if (std::filesystem::exists(folder)) Refuse(folder, "it is a file, not a folder");
        Refuse(folder, "cannot create it: " + ec.message());
    }
    ProbeWrite(folder);
    const std::string file = (folder / k_fileName).string();
    // No link followed, and not inherited by a program this one starts: the lock lives as long as
    // this process and no longer.
    m_fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (m_fd < 0) Refuse(folder, fmt::format("cannot open its lock file {}: {}", file, ErrnoText(errno)));
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const std::string holder = HolderOf(m_fd);
        ::close(m_fd);
        m_fd = -1;
        if (error == EWOULDBLOCK)
            Refuse(folder, fmt::format("it is in use by another process{}; close that one first or choose another folder with --data-dir", holder));
        Refuse(folder, fmt::format("cannot lock {}: {}", file, ErrnoText(error)));
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // The id is only for the message of a refused second process; failing to write it is harmless.
    [[maybe_unused]] const bool written =
        ::ftruncate(m_fd, 0) == 0 && ::pwrite(m_fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
}

DataFolderLock::~DataFolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace engine
