#pragma once
// Holds a data folder for one process, so that two runs never overwrite each other's save: the
// folder is made when missing, probed by creating a file in it (permission bits alone say nothing
// to root), and locked with flock on its lock file. The kernel drops the lock when the process
// dies, however it dies, so a crashed or killed run never leaves the folder held.
//
// The lock file keeps the holder's process id, which the refusal of a second process names.

#include <filesystem>
#include <stdexcept>

namespace engine {

// A data folder that cannot be used; the message names the folder and why.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
public:
    static constexpr const char* k_fileName = "instance.lock";

    // Throws DataFolderError when the folder cannot be made, written or locked.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    int m_fd = -1;
};

}  // namespace engine
