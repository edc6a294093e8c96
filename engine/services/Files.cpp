#include "engine/services/Files.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText() { return std::strerror(errno); }

// Writes every byte and forces them to the disk before the rename makes them the live file.
bool WriteDurably(const fs::path& path, std::string_view bytes, fs::perms permissions, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(permissions));
    if (fd < 0) {
        error = fmt::format("cannot create {}: {}", path.string(), ErrnoText());
        return false;
    }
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
    std::error_code ec;
    const auto status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) return result;
    result.status = ReadStatus::Failed;
    if (status.type() != fs::file_type::regular) {
        result.error = ec ? ec.message() : "not a regular file";
        return result;
    }
    const auto size = fs::file_size(file, ec);
    if (ec || size > maxSize) {
        result.error = ec ? ec.message() : fmt::format("{} bytes is far too large (at most {} are read)", size, maxSize);
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (in) result.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in || in.bad()) {
        result.bytes.clear();
        result.error = "reading failed";
        return result;
    }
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
    if (!WriteDurably(temp, bytes, permissions, error)) {
        ::unlink(temp.c_str());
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
