// Log stamps: scripted runs read the frame and the game time in front of each line.

#include "CoreTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace coretest {
namespace {

// Checks the prefix that a stamp source puts in front of a log line, by capturing stderr around
// one info call and comparing the whole text. The source is process-wide state that would outlast
// the test that set it, so the fixture clears it after each test. The clock the source reads moves
// only when a test steps the engine.
class LogStampTest : public CoreTest {
protected:
    void TearDown() override { engine::Log::SetStampSource(nullptr); }

    // What the log writes to stderr for one info line.
    static std::string Written(const std::string& text) {
        ::testing::internal::CaptureStderr();
        engine::Log::Info("{}", text);
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(LogStampTest, LinesCarryTheFrameAndTheGameTimeWhileASourceIsSet) {
    EXPECT_EQ(Written("plain"), "[info] plain\n");
    engine::Log::SetStampSource([] {
        return std::optional<engine::LogStamp>(engine::LogStamp{engine::Time::FrameCount(), engine::Time::ElapsedTime()});
    });
    for (int i = 0; i < 12; ++i) engine.Step();
    // Twelve steps of 0.1 s give frame 12 and 1.2 s, printed with three decimals.
    EXPECT_EQ(Written("dug"), "[f 12 t 1.200] [info] dug\n");
    engine::Log::SetStampSource(nullptr);
    EXPECT_EQ(Written("plain"), "[info] plain\n");
}

TEST_F(LogStampTest, ASourceWithoutAStampOrThatThrowsStillLetsTheLineThrough) {
    engine::Log::SetStampSource([] { return std::optional<engine::LogStamp>(); });
    EXPECT_EQ(Written("early"), "[info] early\n");
    engine::Log::SetStampSource([]() -> std::optional<engine::LogStamp> { throw std::runtime_error("no clock"); });
    // A throwing source costs the line its numbers but not its text, whereas an empty optional
    // drops the prefix altogether.
    EXPECT_EQ(Written("late"), "[f ? t ?] [info] late\n");
}

TEST_F(LogStampTest, CapturesKeepTheBareText) {
    engine::Log::SetStampSource([] { return std::optional<engine::LogStamp>(engine::LogStamp{3, 0.5}); });
    engine::LogCapture capture;
    engine::Log::Warning("careful");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "careful");
}

}  // namespace
}  // namespace coretest
