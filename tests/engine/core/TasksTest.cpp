// Worker tasks: results and delays come back on the main thread in a later frame's task stage.

#include "CoreTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using ::testing::ElementsAre;

namespace coretest {
namespace {

using TasksTest = CoreTest;

// Posts work to worker threads and steps the engine to see in which frame the callbacks come back
// to the main thread. WaitIdle waits for the workers but delivers nothing; delivery takes a later
// step, so locals captured by reference must live until then. Most tests call WaitIdle before
// stepping, to be sure that the result is ready. The deterministic fixture further down does
// without it: there the step itself has to wait for the work.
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
    // The return type is spelled out because a body that only throws would be deduced as void.
    engine::Tasks::Run<int>([]() -> int { throw std::runtime_error("grid unreadable"); },
                            [&](engine::TaskResult<int> r) {
                                got = std::move(r);
                                delivered = true;
                            });
    // Without this the step could run before the worker has finished and deliver nothing.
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
    // Posted before frame 1, 0.3 s of real time is up after three frames of 0.1 s, although game
    // time stands still.
    EXPECT_EQ(deliveredAt, 3);
}

TEST_F(TasksTest, ThrowingMainThreadCallbackIsLogged) {
    engine::LogCapture capture;
    engine::Tasks::Delay(0.0f, [] { throw std::runtime_error("late boom"); });
    // The steps themselves must return normally: the exception ends in the log and does not come
    // out of the engine.
    engine.Step();
    engine.Step();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "late boom"));
}

// Uses no fixture, because the test has to end the engine's life itself and look at what happens
// afterwards.
TEST(TasksShutdownTest, EngineDestructionDropsUndeliveredResults) {
    bool delivered = false;
    {
        engine::Engine e(TestConfig());
        engine::Tasks::Run<int>([] { return 1; }, [&](engine::TaskResult<int>) { delivered = true; });
        engine::Tasks::Delay(0.0f, [&] { delivered = true; });
        // The work is finished here, but no step follows, so its result is still undelivered when
        // the engine goes.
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
    // Makes the count below final: each worker has written its line by the time this returns.
    engine::Tasks::WaitIdle();
    EXPECT_EQ(capture.Count(engine::LogLevel::Info), 8u);
}

TEST_F(TasksTest, WorkersLogWithStampsWhileFramesRun) {
    engine::Log::SetStampSource([] {
        return std::optional<engine::LogStamp>(engine::LogStamp{engine::Time::FrameCount(), engine::Time::ElapsedTime()});
    });
    ::testing::internal::CaptureStderr();
    // 8 workers times 20 lines.
    std::atomic<int> linesLeft{160};
    for (int i = 0; i < 8; ++i)
        engine::Tasks::Run<int>(
            [i, &linesLeft] {
                for (int line = 0; line < 20; ++line) {
                    engine::Log::Info("worker {} line {}", i, line);
                    // Lowered only after the line is written, so 0 means that all 160 lines are
                    // out.
                    linesLeft.fetch_sub(1);
                }
                return i;
            },
            [](engine::TaskResult<int>) {});
    // The clock moves on while the workers stamp their lines with it.
    while (linesLeft.load() > 0) engine.Step();
    // The counter can reach 0 while the last worker is still returning, so the workers are waited
    // for before the capture ends.
    engine::Tasks::WaitIdle();
    const std::string written = ::testing::internal::GetCapturedStderr();
    engine::Log::SetStampSource(nullptr);
    size_t stamped = 0;
    // Searching from at + 1 steps past the match just counted.
    for (size_t at = written.find("[f "); at != std::string::npos; at = written.find("[f ", at + 1)) ++stamped;
    EXPECT_EQ(stamped, 160u);
}

TEST_F(TasksTest, DelayAndWaitIdleRefuseWorkerThreads) {
    std::string delayError;
    std::string waitError;
    // The call throws on the worker, and the exception's text comes back as the result's error,
    // which is how the main thread gets to read it.
    engine::Tasks::Run<int>(
        [] {
            engine::Tasks::Delay(0.1f, [] {});
            return 0;
        },
        [&](engine::TaskResult<int> r) { delayError = r.error; });
    engine::Tasks::Run<int>(
        [] {
            // A worker that waited for all work to finish would be waiting for itself.
            engine::Tasks::WaitIdle();
            return 0;
        },
        [&](engine::TaskResult<int> r) { waitError = r.error; });
    engine::Tasks::WaitIdle();
    engine.Step();
    EXPECT_THAT(delayError, ::testing::HasSubstr("main thread"));
    EXPECT_THAT(waitError, ::testing::HasSubstr("main thread"));
}

// Headless runs: every result lands in the frame after its work was posted, however long it takes.
class DeterministicTasksTest : public ::testing::Test {
protected:
    static engine::EngineConfig Config() {
        engine::EngineConfig config = TestConfig(1.0 / 60.0);
        config.deterministicTasks = true;
        return config;
    }
    static void Nap(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

    // Built anew for each test, so frame numbers start over and the tests can expect fixed ones.
    engine::Engine engine{Config()};
};

TEST_F(DeterministicTasksTest, ResultOfASlowOrQuickWorkerLandsInTheNextFrame) {
    std::mt19937 draw(15);
    std::uniform_int_distribution<int> napLength(0, 20);
    std::vector<int64_t> deliveredAfter;
    for (int run = 0; run < 100; ++run) {
        const int nap = napLength(draw);
        const int64_t posted = engine::Time::FrameCount();
        int64_t delivered = -1;
        engine::Tasks::Run<int>(
            [nap] {
                Nap(nap);
                return nap;
            },
            [&](engine::TaskResult<int> r) {
                // A result that belongs to another run's nap leaves delivered at -1 here, and the
                // difference then cannot be 1.
                if (r.Ok() && *r.value == nap) delivered = engine::Time::FrameCount();
            });
        // A nap of up to 20 ms can outlast the 16.7 ms that a frame stands for. Nothing else waits
        // for the worker, so the step has to.
        engine.Step();
        deliveredAfter.push_back(delivered - posted);
    }
    EXPECT_EQ(deliveredAfter, std::vector<int64_t>(100, 1));
}

TEST_F(DeterministicTasksTest, ResultsOfOneFrameComeInPostingOrder) {
    std::vector<int> order;
    for (int i = 0; i < 4; ++i)
        engine::Tasks::Run<int>(
            [i] {
                Nap((3 - i) * 5);  // the first posted finishes last
                return i;
            },
            [&](engine::TaskResult<int> r) { order.push_back(r.Ok() ? *r.value : -1); });
    engine.Step();
    // The naps are 15, 10, 5 and 0 ms, so order of completion would tend to give 3, 2, 1, 0.
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 3));
}

TEST_F(DeterministicTasksTest, WorkPostedByAWorkerCountsAsPostedWithItsParent) {
    int64_t childDeliveredAt = -1;
    engine::Tasks::Run<int>(
        [&] {
            Nap(5);
            // Posted about 5 ms into the parent's work, when the step may already be waiting. The
            // child must still land in frame 1, so the step cannot settle for the work known when
            // it began.
            engine::Tasks::Run<int>(
                [] {
                    Nap(10);
                    return 2;
                },
                [&](engine::TaskResult<int>) { childDeliveredAt = engine::Time::FrameCount(); });
            return 1;
        },
        [](engine::TaskResult<int>) {});
    engine.Step();
    EXPECT_EQ(childDeliveredAt, 1);
}

TEST_F(DeterministicTasksTest, DelayLandsInTheFrameItsFrameTimeIsReached) {
    engine.Step();
    int64_t deliveredAt = -1;
    engine::Tasks::Delay(0.5f, [&] { deliveredAt = engine::Time::FrameCount(); });
    // Runs well past frame 31, so that a late delivery shows up as a wrong frame number and not
    // just as -1.
    for (int i = 0; i < 40; ++i) engine.Step();
    // Posted after frame 1; 30 frames of 1/60 s later.
    EXPECT_EQ(deliveredAt, 31);
}

}  // namespace
}  // namespace coretest
