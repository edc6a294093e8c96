/*
 * Sends analytics events through a headless engine and reads back the file they leave in the data
 * folder, one JSON object to a line. The fixture points the engine at a temporary folder, and
 * Lines parses the file while the engine is still running, so an event must be readable as soon as
 * its call returns. The failure cases put something unusable in the file's place before the first
 * event.
 */
#include "engine/app/EngineSetup.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/DataFolder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { m_engine = CreateEngine(Options(m_folder.Path())); }

    static EngineOptions Options(const std::filesystem::path& data) {
        EngineOptions options = HeadlessOptions();
        options.config.dataDir = data.string();
        return options;
    }

    std::vector<nlohmann::json> Lines() {
        std::istringstream in(test::TempFolder::Read(m_folder / Analytics::k_fileName));
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);) {
            // A line that does not parse is reported and left out, so the later lines are still
            // read. A newline at the end of the file adds no empty entry.
            EXPECT_NO_THROW(lines.push_back(nlohmann::json::parse(line))) << line;
        }
        return lines;
    }

    test::TempFolder m_folder;
    std::unique_ptr<Engine> m_engine;  // after the folder: goes first, closing the file
};

TEST_F(AnalyticsTest, EachEventAppendsOneJsonLineAfterWhatWasThere) {
    // Written after SetUp has created the engine but before the first event, so the sink must
    // append to a file it finds and not truncate it.
    test::TempFolder::Write(m_folder / Analytics::k_fileName, "{\"event\":\"earlier\"}\n");
    LogCapture log;  // the game's adapter writes the log line; the sink itself stays quiet

    Analytics::Progression(ProgressionStatus::Start, "Level_1", "", "");
    Analytics::Progression(ProgressionStatus::Fail, "Level_1", "Wave_0", "", 1);
    Analytics::Resource(ResourceFlow::Sink, "Diamond", 0.1f, "Meta", "MetaUpgrade_0");
    Analytics::Design("Source:Diamond:Level_1", 12.0f);
    Analytics::Design("BuildTower:Cannon");

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].at("event"), "earlier");
    // Comparing the whole object also proves that no score is written when none was passed. Key
    // order does not matter here.
    EXPECT_EQ(lines[1], nlohmann::json::parse(
                            R"({"event":"progression","status":"Start","progression":["Level_1","",""]})"));
    EXPECT_EQ(lines[2].at("status"), "Fail");
    EXPECT_EQ(lines[2].at("progression")[1], "Wave_0");
    EXPECT_EQ(lines[2].at("score"), 1);
    // The amount goes in as the float 0.1f, which widened to double is about 0.100000001. To equal
    // the 0.1 expected here it has to be written in its short decimal form.
    EXPECT_EQ(lines[3], nlohmann::json::parse(R"({"event":"resource","flow":"Sink","currency":"Diamond",
                            "amount":0.1,"itemType":"Meta","itemId":"MetaUpgrade_0"})"));
    EXPECT_EQ(lines[4], nlohmann::json::parse(R"({"event":"design","eventId":"Source:Diamond:Level_1","value":12.0})"));
    EXPECT_FALSE(lines[5].contains("value"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AnalyticsTest, TextThatIsNotUtf8StillGivesAValidLine) {
    // The bytes ff and fe never occur in UTF-8, and nlohmann's dump throws on them by default. The
    // event must still be written, and Lines checks that it parses.
    EXPECT_NO_THROW(Analytics::Design("Choice:\xff\xfe"));
    ASSERT_EQ(Lines().size(), 1u);
}

TEST_F(AnalyticsTest, FollowsTheDataFolderWhenItChanges) {
    test::TempFolder other;
    Analytics::Design("first");
    DataFolder::SetPath(other.Path());
    Analytics::Design("second");
    // Lines reads the first folder, which must not receive the second event.
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(test::TempFolder::Read(other / Analytics::k_fileName), "{\"event\":\"design\",\"eventId\":\"second\"}\n");
}

struct FailureCase {
    const char* name;
    bool fullDisk;  // otherwise: a folder stands where the file should be
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// The parameter comes from WithParamInterface because TestWithParam would bring in a second Test
// base beside the one in AnalyticsTest.
class AnalyticsFailureTest : public AnalyticsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AnalyticsFailureTest, WarnsOnceAndNeverThrows) {
    const auto target = m_folder / Analytics::k_fileName;
    if (GetParam().fullDisk) {
        if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
        // /dev/full opens normally but fails each write as if the disk had no space, so this
        // reaches the write error and not the open error.
        std::filesystem::create_symlink("/dev/full", target);
    } else {
        std::filesystem::create_directory(target);
    }
    LogCapture log;
    // Three events for one expected warning: the later failures must stay silent.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(Analytics::Progression(ProgressionStatus::Complete, "Level_1", "", ""));
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, target.string()));
}

INSTANTIATE_TEST_SUITE_P(Cases, AnalyticsFailureTest,
                         ::testing::Values(FailureCase{"CannotOpen", false}, FailureCase{"CannotWrite", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
