#include "engine/services/Files.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText() { return std::strerror(errno); }

// Writes every byte and forces them to the disk before the rename makes them the live file. The
// temporary is always a file of our own: whatever has its name is removed first (a link itself,
// not what it points to), and the open refuses to follow a link or to reuse a file planted
// between the two calls. `created` says whether the file at `path` is ours to remove on failure.
bool WriteDurably(const fs::path& path, std::string_view bytes, fs::perms permissions, bool& created, std::string& error) {
    created = false;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = fmt::format("cannot remove the stale {}: {}", path.string(), ErrnoText());
        return false;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(permissions));
    if (fd < 0) {
        error = fmt::format("cannot create {}: {}", path.string(), ErrnoText());
        return false;
    }
    created = true;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = fmt::format("cannot write {}: {}", path.string(), n == 0 ? "nothing was written" : ErrnoText());
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = fmt::format("cannot flush {}: {}", path.string(), ErrnoText());
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = fmt::format("cannot close {}: {}", path.string(), ErrnoText());
        return false;
    }
    return true;
}

// Makes a rename durable; without it a power cut can bring the old name back.
bool SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

Files::ReadResult Files::Read(const fs::path& file, size_t maxSize) {
    ReadResult result;
    // Non-blocking: a pipe planted at the name must not hang the read (it is refused below).
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) return result;
    result.status = ReadStatus::Failed;
    if (fd < 0) {
        result.error = fmt::format("cannot open it: {}", ErrnoText());
        return result;
    }
    auto fail = [&](std::string why) {
        ::close(fd);
        result.bytes.clear();
        result.error = std::move(why);
        return result;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(fmt::format("cannot read it: {}", ErrnoText()));
    if (S_ISDIR(info.st_mode)) return fail("it is a folder, not a file");
    if (!S_ISREG(info.st_mode)) return fail("not a regular file");
    const auto size = static_cast<uintmax_t>(info.st_size);
    if (size > maxSize) return fail(fmt::format("{} bytes is far too large (at most {} are read)", size, maxSize));
    // Read to the end, not to the size seen: the file may change under us; it stays bounded.
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(fmt::format("cannot read it: {}", ErrnoText()));
        if (n == 0) break;
        if (result.bytes.size() + static_cast<size_t>(n) > maxSize)
            return fail(fmt::format("it grew beyond {} bytes while being read", maxSize));
        result.bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    result.status = ReadStatus::Read;
    return result;
}

bool Files::Exists(const fs::path& file) {
    std::error_code ec;
    return fs::symlink_status(file, ec).type() != fs::file_type::not_found;
}

fs::path Files::TempPathFor(const fs::path& file) {
    fs::path temp = file;
    temp += ".tmp";
    return temp;
}

bool Files::Replace(const fs::path& file, std::string_view bytes, fs::perms permissions, std::string& error) {
    const fs::path temp = TempPathFor(file);
    bool created = false;
    if (!WriteDurably(temp, bytes, permissions, created, error)) {
        if (created) ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = fmt::format("cannot replace it ({})", ErrnoText());
        ::unlink(temp.c_str());
        return false;
    }
    if (!SyncFolder(file.parent_path()))
        Log::Warning("{}: saved, but the folder could not be flushed ({})", file.string(), ErrnoText());
    return true;
}

bool Files::Rename(const fs::path& from, const fs::path& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = ErrnoText();
        return false;
    }
    SyncFolder(to.parent_path());
    return true;
}

}  // namespace engine
