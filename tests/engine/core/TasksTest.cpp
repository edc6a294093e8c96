// Worker tasks: results and delays come back on the main thread in a later frame's task stage.

#include "CoreTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>

#include <stdexcept>

using ::testing::ElementsAre;

namespace coretest {
namespace {

using TasksTest = CoreTest;

TEST_F(TasksTest, ResultArrivesInTheTaskStageOfALaterFrame) {
    Recorder& host = Make("A");
    int64_t deliveredAt = -1;
    int value = 0;
    host.onFrame = [&](Recorder& self) {
        if (self.frames != 1) return;
        engine::Tasks::Run<int>([] { return 6 * 7; },
                                [&](engine::TaskResult<int> r) {
                                    value = r.Ok() ? *r.value : -1;
                                    deliveredAt = engine::Time::FrameCount();
                                    journal.Add("result");
                                });
        // Even when the work is already done, the frame of the call does not deliver it.
        engine::Tasks::WaitIdle();
    };
    engine.Step();
    EXPECT_EQ(deliveredAt, -1);
    journal.Take();
    engine.Step();
    EXPECT_EQ(deliveredAt, 2);
    EXPECT_EQ(value, 42);
    // Stage 2 comes before the frame callbacks.
    EXPECT_THAT(journal.Take(), ElementsAre("result", "A.frame", "A.late"));
}

TEST_F(TasksTest, FailureCarriesTheMessage) {
    engine::TaskResult<int> got;
    bool delivered = false;
    engine::Tasks::Run<int>([]() -> int { throw std::runtime_error("grid unreadable"); },
                            [&](engine::TaskResult<int> r) {
                                got = std::move(r);
                                delivered = true;
                            });
    engine::Tasks::WaitIdle();
    engine.Step();
    ASSERT_TRUE(delivered);
    EXPECT_FALSE(got.Ok());
    EXPECT_EQ(got.error, "grid unreadable");
}

TEST_F(TasksTest, DelayCountsRealTimeAlsoWhilePaused) {
    engine::Time::SetTimeScale(0.0f);
    int64_t deliveredAt = -1;
    engine::Tasks::Delay(0.3f, [&] { deliveredAt = engine::Time::FrameCount(); });
    for (int i = 0; i < 5; ++i) engine.Step();
    EXPECT_EQ(deliveredAt, 3);
}

TEST_F(TasksTest, ThrowingMainThreadCallbackIsLogged) {
    engine::LogCapture capture;
    engine::Tasks::Delay(0.0f, [] { throw std::runtime_error("late boom"); });
    engine.Step();
    engine.Step();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "late boom"));
}

TEST(TasksShutdownTest, EngineDestructionDropsUndeliveredResults) {
    bool delivered = false;
    {
        engine::Engine e(TestConfig());
        engine::Tasks::Run<int>([] { return 1; }, [&](engine::TaskResult<int>) { delivered = true; });
        engine::Tasks::Delay(0.0f, [&] { delivered = true; });
        engine::Tasks::WaitIdle();
    }
    EXPECT_FALSE(delivered);
    EXPECT_THROW(engine::Tasks::WaitIdle(), std::logic_error);
}

TEST_F(TasksTest, WorkersMayLog) {
    engine::LogCapture capture;
    for (int i = 0; i < 8; ++i)
        engine::Tasks::Run<int>(
            [i] {
                engine::Log::Info("worker {}", i);
                return i;
            },
            [](engine::TaskResult<int>) {});
    engine::Tasks::WaitIdle();
    EXPECT_EQ(capture.Count(engine::LogLevel::Info), 8u);
}

}  // namespace
}  // namespace coretest
