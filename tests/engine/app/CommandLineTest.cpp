/*
 * Checks engine::ParseCommandLine from an argument list to its result: either the options are set,
 * or they are absent and the exit code and message say how to end. Help ends with code 0 and a bad
 * argument with code 2. The bad arguments run from one table, in which each row pairs a command
 * line with text that the error must hold. The help test that reads scenes and the data folder
 * works on a temporary folder and a scoped environment variable.
 */
#include "engine/app/CommandLine.h"
#include "support/TempFolder.h"

#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::ParseCommandLine;

// The last line of a message that ends with a newline.
std::string LastLine(const std::string& message) {
    std::istringstream in(message);
    std::string line, last;
    // Empty lines are skipped, so "usage", a blank line and "error" give "error"; a message
    // without text gives an empty string.
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last;
}

// Sets XDG_DATA_HOME for one test and puts the old value back.
class ScopedDataHome {
public:
    explicit ScopedDataHome(const std::string& value) {
        // The old value is copied into a string before setenv runs, because setenv may invalidate
        // the pointer that getenv returned.
        if (const char* old = std::getenv("XDG_DATA_HOME")) m_old = old;
        ::setenv("XDG_DATA_HOME", value.c_str(), 1);
    }
    // A variable that was not set before is removed again; setting it to an empty string would
    // leave a different environment for the tests that follow.
    ~ScopedDataHome() {
        if (m_old) ::setenv("XDG_DATA_HOME", m_old->c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
    }

private:
    std::optional<std::string> m_old;
};

TEST(CommandLine, DefaultsStartTheDefaultSceneInAWindow) {
    const auto r = ParseCommandLine(std::vector<std::string>{}, "Start");
    // ASSERT rather than EXPECT: it leaves the test here, before the lines below dereference an
    // absent result.
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->scene, "Start");
    EXPECT_FALSE(r.options->headless);
    EXPECT_FALSE(r.options->frames);
    EXPECT_FALSE(r.options->seed);
    EXPECT_EQ(r.options->windowWidth, 1280);
    EXPECT_EQ(r.options->windowHeight, 720);
    EXPECT_DOUBLE_EQ(r.options->fixedDeltaTime, 1.0 / 60.0);
    EXPECT_FALSE(r.options->logStamps);
}

TEST(CommandLine, ReadsEveryOption) {
    // The window is the default 1280x720 turned round, so a parser that swapped width and height,
    // or ignored the option, would fail. --headless and --screenshot are both errors without
    // --frames, so the three have to appear together.
    const auto r = ParseCommandLine({"--scene", "Level_1", "--headless", "--frames", "120", "--fixed-dt", "0.02",
                                     "--seed", "7", "--data-dir", "/tmp/x", "--log-level", "warning",
                                     "--screenshot", "out.png", "--window", "720x1280", "--log-stamps"},
                                    "Start");
    ASSERT_TRUE(r.options) << r.message;
    const auto& o = *r.options;
    EXPECT_EQ(o.scene, "Level_1");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_DOUBLE_EQ(o.fixedDeltaTime, 0.02);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.logLevel, engine::LogLevel::Warning);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
    EXPECT_TRUE(o.logStamps);
}

TEST(CommandLine, HelpExitsZeroWithUsage) {
    const auto r = ParseCommandLine({"--help"}, "Start");
    // Asking for help is no error, yet it yields no options either: a caller has to take the exit
    // code from the result instead of treating absent options as a failure.
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.message.find("--frames"), std::string::npos);
    EXPECT_NE(r.message.find("--log-stamps"), std::string::npos);
}

TEST(CommandLine, HelpListsTheControlsTheScenesOfTheAssetFolderAndTheDataFolder) {
    const testsupport::TempFolder folder;
    std::filesystem::create_directories(folder / "assets/scenes");
    testsupport::TempFolder::Write(folder / "assets/scenes/Mine_2.json", "{}");
    testsupport::TempFolder::Write(folder / "assets/scenes/Arena.json", "{}");
    testsupport::TempFolder::Write(folder / "assets/scenes/notes.txt", "");
    // This must be set before the parse, since the help text prints the data folder derived from
    // it. Being declared after the folder, it is destroyed first, so the variable stops naming the
    // folder before the folder object goes.
    const ScopedDataHome dataHome((folder / "xdg").string());

    const auto r = ParseCommandLine({"--assets", (folder / "assets").string(), "--help"}, "Start");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* control : {"W A S D", "arrow keys", "mouse drag or touch", "gamepad left stick", "Escape"})
        EXPECT_NE(r.message.find(control), std::string::npos) << control << "\n" << r.message;
    // Mine_2 was written first but Arena is expected first, so the list is sorted by name. The
    // space after Mine_2 matters: "Mine_2.json" would not match, which shows that the extension is
    // dropped.
    EXPECT_NE(r.message.find("Scenes for --scene: Arena, Mine_2 "), std::string::npos) << r.message;
    EXPECT_EQ(r.message.find("notes"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("Data folder without --data-dir: " + (folder / "xdg" / "orvane").string()), std::string::npos)
        << r.message;

    // Without --assets, the shipped scenes.
    const auto shipped = ParseCommandLine({"--help"}, "Level_1");
    EXPECT_NE(shipped.message.find("Level_1"), std::string::npos) << shipped.message;
    EXPECT_NE(shipped.message.find("Showcase"), std::string::npos) << shipped.message;
}

TEST(CommandLine, HelpShowsNoDefaultThatContradictsItsText) {
    const auto r = ParseCommandLine({"--help"}, "Start");
    std::istringstream in(r.message);
    for (std::string line; std::getline(in, line);) {
        // A captured default prints as "TYPE=value" beside the option.
        EXPECT_EQ(line.find('='), std::string::npos) << line;
        // rfind with position 0 can match only at the start of the line, so this is a prefix test:
        // a line that merely mentions --seed further on is not checked.
        if (line.rfind("  --seed ", 0) == 0) {
            EXPECT_NE(line.find("(default: the clock)"), std::string::npos) << line;
        }
        if (line.rfind("  --frames ", 0) == 0) {
            EXPECT_NE(line.find("(default: run until the window closes)"), std::string::npos) << line;
        }
    }
}

TEST(CommandLine, LogLevelsReadInAnyCase) {
    // std::pair deduces const char* for each literal, whatever its length. That gives the four
    // pairs one type, which the braced list needs.
    for (const auto& [text, level] : {std::pair{"NONE", engine::LogLevel::None}, std::pair{"Warning", engine::LogLevel::Warning},
                                      std::pair{"eRRor", engine::LogLevel::Error}, std::pair{"info", engine::LogLevel::Info}}) {
        const auto r = ParseCommandLine({"--log-level", text}, "Start");
        ASSERT_TRUE(r.options) << text << ": " << r.message;
        EXPECT_EQ(r.options->logLevel, level) << text;
    }
}

TEST(CommandLine, NumbersAtTheEdgesOfTheirRangesAreKept) {
    // The limits themselves are accepted. The frame and seed values are the largest that int64_t
    // and uint64_t hold, and the error table below has 18446744073709551616, one more than this
    // seed, as a failure. The window takes its upper limit as the width and its lower limit as the
    // height.
    const auto r = ParseCommandLine({"--frames", "9223372036854775807", "--seed", "18446744073709551615", "--fixed-dt", "1",
                                     "--window", "16384x64"},
                                    "Start");
    ASSERT_TRUE(r.options) << r.message;
    EXPECT_EQ(r.options->frames, INT64_MAX);
    EXPECT_EQ(r.options->seed, UINT64_MAX);
    EXPECT_DOUBLE_EQ(r.options->fixedDeltaTime, 1.0);
    EXPECT_EQ(r.options->windowWidth, 16384);
    EXPECT_EQ(r.options->windowHeight, 64);
}

// One row of the error table. The text in mentions has to occur in the last line of the message,
// not just somewhere in the usage, so a full error sentence makes a stricter row than a bare
// option name.
struct BadArgs {
    std::vector<std::string> args;
    const char* mentions;
};

std::string Joined(const std::vector<std::string>& args) {
    std::string joined;
    // The separator is added only once there is text, so {"--seed", "-3"} gives "--seed -3"
    // without a leading space.
    for (const std::string& a : args) joined += (joined.empty() ? "" : " ") + a;
    return joined;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadArgs. Without it a failing row would be printed as raw bytes.
void PrintTo(const BadArgs& c, std::ostream* os) { *os << '"' << Joined(c.args) << '"'; }

class CommandLineErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(CommandLineErrors, GiveUsageAndExitCodeTwo) {
    const auto r = ParseCommandLine(GetParam().args, "Start");
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.message.find(GetParam().mentions), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("Usage"), std::string::npos) << r.message;
    // The error is one line after the usage, where it stays on the screen.
    const std::string last = LastLine(r.message);
    EXPECT_NE(last.find(GetParam().mentions), std::string::npos) << r.message;
    // rfind takes the last occurrence, so the same words earlier in the usage cannot stand in for
    // the error line.
    EXPECT_LT(r.message.find("Usage"), r.message.rfind(last)) << r.message;
}

// The rows cover unknown options, options that need --frames, and values that are malformed or out
// of range. Numbers must be read whole and without wrapping: "12abc" is refused instead of read as
// 12, "-0" is refused as a seed although it equals zero, and 1e400 is too large for a double. An
// input script that cannot be opened already fails in the parse. The test names come from the
// joined arguments, and GoogleTest requires them to be unique, so two rows may not reduce to the
// same name.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrors,
    ::testing::Values(BadArgs{{"--bogus"}, "--bogus"},
                      BadArgs{{"--headless", "--frames", "ten"}, "--frames"},
                      BadArgs{{"--headless", "--frames", "0"}, "--frames"},
                      BadArgs{{"--headless"}, "--headless needs --frames"},
                      BadArgs{{"--fixed-dt", "-1", "--frames", "2"}, "--fixed-dt"},
                      BadArgs{{"--seed", "-3"}, "--seed"},
                      BadArgs{{"--log-level", "loud"}, "--log-level"},
                      BadArgs{{"--window", "big"}, "--window"},
                      BadArgs{{"--window", "10x10"}, "--window"},
                      BadArgs{{"--screenshot", "a.png"}, "--screenshot needs --frames"},
                      BadArgs{{"--input", "/nonexistent/script.json"}, "--input"},
                      BadArgs{{"--log-level", "NONEX"}, "--log-level: expected info, warning, error or none, got 'NONEX'"},
                      BadArgs{{"--frames", "99999999999999999999"}, "--frames: expected a whole number from 1 to 9223372036854775807, got '99999999999999999999'"},
                      BadArgs{{"--frames", "-5"}, "--frames: expected a whole number from 1"},
                      BadArgs{{"--frames", "12abc"}, "--frames: expected a whole number from 1"},
                      BadArgs{{"--seed", "18446744073709551616"}, "--seed: expected a whole number from 0 to 18446744073709551615, got '18446744073709551616'"},
                      BadArgs{{"--seed", "-0"}, "--seed: expected a whole number from 0"},
                      BadArgs{{"--fixed-dt", "1e400"}, "--fixed-dt: expected a number of seconds from 0.0001 to 1, got '1e400'"},
                      BadArgs{{"--fixed-dt", "nan"}, "--fixed-dt: expected a number of seconds"},
                      BadArgs{{"--window", "99999999999x720"}, "--window: expected WIDTHxHEIGHT such as 1280x720, each from 64 to 16384"}),
    [](const ::testing::TestParamInfo<BadArgs>& info) { return testsupport::TestName(Joined(info.param.args)); });

}  // namespace
