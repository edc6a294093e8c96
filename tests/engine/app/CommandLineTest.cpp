#include "engine/app/CommandLine.h"

#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::ParseCommandLine;

TEST(CommandLine, DefaultsStartTheDefaultSceneInAWindow) {
    const auto r = ParseCommandLine(std::vector<std::string>{}, "Start");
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
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.message.find("--frames"), std::string::npos);
    EXPECT_NE(r.message.find("--log-stamps"), std::string::npos);
}

struct BadArgs {
    std::vector<std::string> args;
    const char* mentions;
};

std::string Joined(const std::vector<std::string>& args) {
    std::string joined;
    for (const std::string& a : args) joined += (joined.empty() ? "" : " ") + a;
    return joined;
}

void PrintTo(const BadArgs& c, std::ostream* os) { *os << '"' << Joined(c.args) << '"'; }

class CommandLineErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(CommandLineErrors, GiveUsageAndExitCodeTwo) {
    const auto r = ParseCommandLine(GetParam().args, "Start");
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.message.find(GetParam().mentions), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("Usage"), std::string::npos) << r.message;
}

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
                      BadArgs{{"--input", "/nonexistent/script.json"}, "--input"}),
    [](const ::testing::TestParamInfo<BadArgs>& info) { return testsupport::TestName(Joined(info.param.args)); });

}  // namespace
