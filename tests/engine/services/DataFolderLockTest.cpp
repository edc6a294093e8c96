/*
 * Checks that a data folder can be claimed by one process at a time, both through DataFolderLock
 * directly and through an engine started with claimDataFolder. RefusalOf turns a refused claim
 * into its message and gives up a successful one before it returns, so an empty result also means
 * the folder is free again. Contention between processes is real: LockHolder forks a child that
 * takes the lock and reports the outcome over a pipe.
 */
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DataFolderLock.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
namespace {

// The message of the DataFolderError that claiming `folder` raises, or "" when it is claimed.
std::string RefusalOf(const std::filesystem::path& folder) {
    try {
        // Destroyed on return, so a successful attempt does not keep the folder claimed for the
        // rest of the test.
        const DataFolderLock lock(folder);
        return {};
    } catch (const DataFolderError& e) {
        return e.what();
    }
}

struct UnusableCase {
    const char* name;
    const char* folder;   // below the test folder, where "file" is a file
    const char* reason;
};

class UnusableDataFolderTest : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableDataFolderTest, IsRefusedNamingTheFolder) {
    test::TempFolder root;
    test::TempFolder::Write(root / "file", "not a folder");
    const auto folder = root / GetParam().folder;
    const std::string message = RefusalOf(folder);
    EXPECT_NE(message.find("cannot use the data folder " + folder.string() + ": "), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
    // The refusal must not have replaced or emptied the file that stands in the way.
    EXPECT_EQ(test::TempFolder::Read(root / "file"), "not a folder");
}

// In the first case the path itself exists but is a regular file. In the second, "file/data" does
// not exist and cannot be made, because its parent is a file.
INSTANTIATE_TEST_SUITE_P(Cases, UnusableDataFolderTest,
                         ::testing::Values(UnusableCase{"AFileInItsPlace", "file", "it is a file, not a folder"},
                                           UnusableCase{"BelowAFile", "file/data", "cannot create it"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolderLockTest, AFolderWithoutWritePermissionIsRefused) {
    // Root writes through permission bits, which is why the lock probes with a real file.
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    test::TempFolder root;
    std::filesystem::create_directories(root / "data");
    // Read and execute still let the folder be listed and entered, so only the missing write
    // permission can cause the refusal.
    std::filesystem::permissions(root / "data", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string message = RefusalOf(root / "data");
    // Write permission comes back before the check, so the folder is ordinary again when root goes
    // out of scope, whatever the check finds.
    std::filesystem::permissions(root / "data", std::filesystem::perms::owner_all);
    EXPECT_NE(message.find("cannot write into it"), std::string::npos) << message;
}

TEST(DataFolderLockTest, AFolderThatTakesNoNewFileIsRefusedEvenForRoot) {
    // A process's /proc folder takes no new file whoever asks: the probe finds what bits cannot.
    if (!std::filesystem::is_directory("/proc/self")) GTEST_SKIP() << "no /proc";
    const std::string message = RefusalOf("/proc/self");
    EXPECT_NE(message.find("cannot use the data folder /proc/self: cannot write into it"), std::string::npos) << message;
}

TEST(DataFolderLockTest, MakesAMissingFolderAndLeavesOnlyItsLockFile) {
    test::TempFolder root;
    {
        const DataFolderLock lock(root / "a" / "b");
        EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b"));
        // Read while the lock is held: the file holds the owner's process id in decimal and a
        // newline, so process 4321 would leave "4321" on one line.
        EXPECT_EQ(test::TempFolder::Read(root / "a" / "b" / DataFolderLock::k_fileName), std::to_string(::getpid()) + "\n");
    }
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(root / "a" / "b")) ++files;
    EXPECT_EQ(files, 1);  // the probe file is gone
    // The lock file is still there at this point, so its mere presence must not count as a claim.
    EXPECT_EQ(RefusalOf(root / "a" / "b"), "");  // released with its holder
}

// A child process that claims the folder, says so through a pipe, then waits to be killed.
class LockHolder {
public:
    // Returns in the parent once the child has reported or died, so Locked() is settled when
    // construction ends. The child never returns from here: it leaves through _exit, which skips
    // the destructors of everything it inherited from the test, such as the temporary folder, and
    // the exit handlers.
    explicit LockHolder(const std::filesystem::path& folder) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(m_hold), 0);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(m_hold[1]);
            // Becomes 'y' only after the lock is constructed, so a refused claim reaches the catch
            // block and reports 'n'.
            char ok = 'n';
            try {
                const DataFolderLock lock(folder);
                ok = 'y';
                [[maybe_unused]] const ssize_t sent = ::write(ready[1], &ok, 1);
                char never;
                // Nothing is ever written to this pipe. Should the parent vanish instead, the read
                // sees end of file, which works only because the child closed its own copy of the
                // write end.
                [[maybe_unused]] const ssize_t got = ::read(m_hold[0], &never, 1);  // blocks until killed
            } catch (...) {
                [[maybe_unused]] const ssize_t sent = ::write(ready[1], &ok, 1);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(m_hold[0]);
        char ok = 'n';
        // The parent has already closed its write end, so a failed fork or a child that dies
        // silently makes this read return 0 instead of hanging, and ok stays 'n'.
        EXPECT_EQ(::read(ready[0], &ok, 1), 1);
        ::close(ready[0]);
        m_locked = ok == 'y';
    }
    ~LockHolder() {
        // The guard matters after an explicit KillHard: m_pid is then -1, and kill(-1) would
        // signal every process the caller is allowed to signal.
        if (m_pid > 0) KillHard();
        ::close(m_hold[1]);
    }
    // A copy would kill the same child and close the same descriptor a second time.
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool Locked() const { return m_locked; }
    pid_t Pid() const { return m_pid; }
    // Waits for the child after the signal. Once waitpid returns, the process has ended and its
    // lock is gone, so a test may claim the folder at once without racing the kernel.
    void KillHard() {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_hold[2] = {-1, -1};
    bool m_locked = false;
};

TEST(DataFolderLockTest, ASecondProcessIsRefusedUntilTheHolderIsKilled) {
    test::TempFolder root;
    LockHolder holder(root.Path());
    ASSERT_TRUE(holder.Locked());

    const std::string message = RefusalOf(root.Path());
    EXPECT_NE(message.find("cannot use the data folder " + root.Path().string() + ": it is in use by another process (process " +
                           std::to_string(holder.Pid()) + ")"),
              std::string::npos)
        << message;

    holder.KillHard();  // kill -9: no destructor runs, the kernel drops the lock
    EXPECT_EQ(RefusalOf(root.Path()), "");
}

TEST(DataFolderLockTest, AnEngineThatClaimsItsFolderHoldsItForItsLife) {
    test::TempFolder root;
    EngineOptions options = HeadlessOptions();
    options.config.dataDir = root.Path().string();
    options.claimDataFolder = true;
    {
        const std::unique_ptr<Engine> engine = CreateEngine(options);
        EXPECT_EQ(DataFolder::Path(), root.Path());
        // The claim is tried from a child process while the engine is alive. This holder goes out
        // of scope before the engine does, so its child is reaped first.
        LockHolder second(root.Path());
        EXPECT_FALSE(second.Locked());
    }
    LockHolder after(root.Path());
    EXPECT_TRUE(after.Locked());
}

TEST(DataFolderLockTest, AnEngineOnAnUnusableFolderDoesNotStart) {
    test::TempFolder root;
    test::TempFolder::Write(root / "file", "x");
    EngineOptions options = HeadlessOptions();
    options.config.dataDir = (root / "file").string();
    options.claimDataFolder = true;
    EXPECT_THROW(CreateEngine(options), DataFolderError);
    EXPECT_FALSE(Engine::Exists());
    // What was built is gone: the next engine starts.
    options.config.dataDir = (root / "data").string();
    // The folder does not exist yet, and the engine returned here is a temporary that ends with
    // this statement.
    EXPECT_NE(CreateEngine(options), nullptr);
}

}  // namespace
}  // namespace engine
