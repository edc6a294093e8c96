#pragma once
// Small whole files of the data folder (preferences, the save). A replaced file goes through a
// temporary "<file>.tmp" that is forced to the disk and renamed over it, then the folder is
// flushed, so a crash leaves the old file or the new one, never a torn one. Nothing here throws.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    enum class ReadStatus { Read, Missing, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string bytes;  // the whole file when Read
        std::string error;  // why, when Failed
    };

    // The whole file. Failed when it is not a regular file (a folder, a pipe), cannot be opened or
    // read, or is larger than `maxSize` (not read into memory then); `error` says which, with the
    // system's reason.
    static ReadResult Read(const std::filesystem::path& file, size_t maxSize = std::numeric_limits<size_t>::max());

    // Whether anything (even a dangling link) has the name.
    static bool Exists(const std::filesystem::path& file);

    // Where Replace stages the next content of `file`.
    static std::filesystem::path TempPathFor(const std::filesystem::path& file);

    // Replaces `file` with `bytes` atomically, new files getting `permissions`. The temporary is
    // created anew: whatever has its name is removed first (a planted link, not its target), and
    // it is never opened through a link. False with the reason in `error` on failure; `file` is
    // then untouched and the temporary removed. A folder that cannot be flushed after the rename
    // is only warned about: the file is saved.
    static bool Replace(const std::filesystem::path& file, std::string_view bytes,
                        std::filesystem::perms permissions, std::string& error);

    // Renames `from` to `to` and flushes the folder. False with the reason in `error`.
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
};

}  // namespace engine
