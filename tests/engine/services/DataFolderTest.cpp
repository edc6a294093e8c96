/*
 * Checks where DataFolder puts saved data and how Device finds a machine identifier. The folder
 * comes from the first source that is set: an override through SetPath, the engine's
 * configuration, XDG_DATA_HOME, then HOME. Environment variables belong to the whole process, so
 * ScopedEnv changes them for one test only. The device tests read candidate files in order and
 * check that an override can be set and cleared.
 */
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Device.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace engine {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied before the change, because the pointer from getenv may not survive a
    // setenv. The name is kept as a bare pointer, so it must outlive this object; the tests pass
    // literals. A nullopt value removes the variable, which differs from setting it to an empty
    // text.
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        // No old value means the variable was not set before, so it is removed rather than left
        // empty.
        if (m_old) ::setenv(m_name, m_old->c_str(), 1);
        else ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

struct FolderCase {
    const char* name;
    bool override;
    bool configured;  // an engine made with a data folder, as --data-dir gives (needed for an override)
    std::optional<std::string> xdg;  // relative to the test folder unless it starts with '!'
    std::string expected;            // relative to the test folder
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures; without
// it the struct would be dumped as raw bytes.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class DataFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderTest, PicksTheFirstSourceThatIsSetAndCreatesIt) {
    const auto& c = GetParam();
    test::TempFolder root;
    std::optional<std::string> xdg;
    // The marker is stripped and the rest used as it stands: "!relative/data" becomes
    // "relative/data", while "xdg" becomes an absolute path below the test folder.
    if (c.xdg) xdg = (*c.xdg)[0] == '!' ? c.xdg->substr(1) : (root / *c.xdg).string();
    ScopedEnv xdgEnv("XDG_DATA_HOME", xdg);
    ScopedEnv homeEnv("HOME", (root / "home").string());
    // Declared after the environment guards, so the engine is destroyed while their values are
    // still in place.
    std::unique_ptr<Engine> engine;
    // The environment cases run with no engine, since a headless engine that names no folder gets
    // a temporary one instead.
    if (c.configured) {
        EngineOptions options = HeadlessOptions();
        options.config.dataDir = (root / "configured").string();
        engine = CreateEngine(options);
    }
    if (c.override) DataFolder::SetPath(root / "override");
    const auto path = DataFolder::Path();

    EXPECT_EQ(path, root / c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

// Lower sources stay set so that the order is really tested: the first case has an override, a
// configured folder, XDG_DATA_HOME and HOME all at once. Override and configured folders are used
// as given, while the environment sources get a subfolder, so "xdg" leads to "xdg/orvane".
INSTANTIATE_TEST_SUITE_P(
    Sources, DataFolderTest,
    ::testing::Values(FolderCase{"OverrideWins", true, true, "xdg", "override"},
                      FolderCase{"EngineConfig", false, true, "xdg", "configured"},
                      FolderCase{"XdgDataHome", false, false, "xdg", "xdg/orvane"},
                      FolderCase{"RelativeXdgIsIgnored", false, false, "!relative/data", "home/.local/share/orvane"},
                      FolderCase{"Home", false, false, std::nullopt, "home/.local/share/orvane"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolderModuleTest, AHeadlessEngineThatNamesNoFolderGetsAFreshOneRemovedAtItsEnd) {
    EXPECT_THROW(DataFolder::SetPath("/nowhere"), std::logic_error);  // no engine
    std::filesystem::path path;
    {
        const std::unique_ptr<Engine> engine = CreateEngine(HeadlessOptions());
        path = DataFolder::Path();
        EXPECT_TRUE(std::filesystem::is_directory(path));
        EXPECT_NE(path.filename().string().find("orvane-data-"), std::string::npos) << path;
        // A file left inside means that removing the folder has to take its contents too.
        test::TempFolder::Write(path / "left-behind.txt", "x");
    }
    EXPECT_FALSE(std::filesystem::exists(path));

    test::TempFolder named;
    {
        EngineOptions options = HeadlessOptions();
        options.config.dataDir = named.Path().string();
        const std::unique_ptr<Engine> engine = CreateEngine(options);
        // The counterpart: a folder the caller named outlives the engine, with its files.
        test::TempFolder::Write(DataFolder::Path() / "kept.txt", "x");
    }
    EXPECT_TRUE(std::filesystem::exists(named / "kept.txt"));
}

struct IdCase {
    const char* name;
    std::optional<std::string> first;  // nullopt: the file does not exist
    std::optional<std::string> second;
    std::string expected;
};

void PrintTo(const IdCase& c, std::ostream* os) { *os << c.name; }

class DeviceIdTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(DeviceIdTest, ReadsTheFirstRealMachineId) {
    const auto& c = GetParam();
    test::TempFolder folder;
    if (c.first) test::TempFolder::Write(folder / "first", *c.first);
    if (c.second) test::TempFolder::Write(folder / "second", *c.second);
    EXPECT_EQ(Device::ReadIdentifierFrom({folder / "first", folder / "second"}), c.expected);
}

// Both have the form of a systemd machine id, 32 lowercase hexadecimal digits.
const std::string k_idA = "0123456789abcdef0123456789abcdef";
const std::string k_idB = "fedcba9876543210fedcba9876543210";

// The trailing newline is not part of the identifier. A file that is missing, empty or holds
// "uninitialized" is passed over for the next one, and with none left the result is empty.
INSTANTIATE_TEST_SUITE_P(
    Files, DeviceIdTest,
    ::testing::Values(IdCase{"First", k_idA + "\n", k_idB + "\n", k_idA},
                      IdCase{"FirstMissing", std::nullopt, k_idB + "\n", k_idB},
                      IdCase{"FirstNotYetWritten", "uninitialized\n", k_idB, k_idB},
                      IdCase{"FirstEmpty", "", k_idB, k_idB},
                      IdCase{"None", std::nullopt, std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceTest, OverrideReplacesTheMachineIdUntilCleared) {
    const std::string machine = Device::UniqueIdentifier();
    Device::SetUniqueIdentifierOverride("test-device");
    EXPECT_EQ(Device::UniqueIdentifier(), "test-device");
    // An empty text is still an override; only nullopt brings the machine's own identifier back.
    Device::SetUniqueIdentifierOverride(std::string());
    EXPECT_EQ(Device::UniqueIdentifier(), "");
    Device::SetUniqueIdentifierOverride(std::nullopt);
    EXPECT_EQ(Device::UniqueIdentifier(), machine);
}

}  // namespace
}  // namespace engine
