// Routines over headless frames: the waits (scaled, real, frame, condition, nested), where in the
// frame they resume, how they stop and what happens when one throws.

#include "CoreTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>

#include <ostream>
#include <stdexcept>

using ::testing::ElementsAre;

namespace coretest {
namespace {

// Starts coroutines on a recorder component and steps the engine by hand, so that each wait can be
// tied to an exact frame. The routines report through references to the test's locals or to the
// journal: the frame they resumed in, a resume count, or a flag set when their coroutine frame is
// destroyed. Two parameter tables cover the kinds of wait and the ways to stop; the single tests
// cover order within a frame, nesting, exceptions and handles.
constexpr int64_t k_never = -1;

// A coroutine keeps a reference parameter as a reference, so the variable behind resumed must
// still exist when the wait ends.
engine::Routine AwaitFrame(int64_t& resumed) {
    co_await engine::NextFrame{};
    resumed = engine::Time::FrameCount();
}
engine::Routine AwaitSeconds(float seconds, int64_t& resumed) {
    co_await engine::Seconds{seconds};
    resumed = engine::Time::FrameCount();
}
engine::Routine AwaitRealSeconds(float seconds, int64_t& resumed) {
    co_await engine::RealSeconds{seconds};
    resumed = engine::Time::FrameCount();
}
engine::Routine AwaitFrameCount(int64_t frame, int64_t& resumed) {
    // The lambda copies frame, so the condition depends on nothing outside itself while the
    // routine is suspended.
    co_await engine::Until{[frame] { return engine::Time::FrameCount() >= frame; }};
    resumed = engine::Time::FrameCount();
}

struct WaitCase {
    const char* name;
    float timeScale;
    // A plain function pointer is enough because the lambdas in the table capture nothing; the
    // test passes in its own resumed variable when it calls this.
    engine::Routine (*start)(int64_t& resumed);
    int64_t expectedFrame;  // frames of 0.1 s, started before frame 1
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class RoutineWaitTest : public CoreTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesAtTheExpectedFrame) {
    const WaitCase& c = GetParam();
    Recorder& host = Make("host");
    engine::Time::SetTimeScale(c.timeScale);
    int64_t resumed = k_never;
    EXPECT_TRUE(host.StartRoutine(c.start(resumed)));
    // Stops at the first resume and gives up after 12 frames, twice the longest finite wait in the
    // table, so a row that expects k_never passes only if nothing resumed by then.
    for (int i = 0; i < 12 && resumed == k_never; ++i) engine.Step();
    EXPECT_EQ(resumed, c.expectedFrame);
}

// A wait of 0.3 s ends in frame 3 at full speed. At half speed a frame adds 0.05 s of game time,
// so it takes 6 frames, and at scale 0 it does not end, while the real-time wait still ends in
// frame 3. The last row's condition, frame count >= 0, holds from the start, yet the routine still
// gives up a frame.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(
        WaitCase{"NextFrame", 1.0f, [](int64_t& r) { return AwaitFrame(r); }, 1},
        WaitCase{"NextFrameWhilePaused", 0.0f, [](int64_t& r) { return AwaitFrame(r); }, 1},
        WaitCase{"Seconds", 1.0f, [](int64_t& r) { return AwaitSeconds(0.3f, r); }, 3},
        WaitCase{"SecondsAtHalfSpeed", 0.5f, [](int64_t& r) { return AwaitSeconds(0.3f, r); }, 6},
        WaitCase{"SecondsFrozenWhilePaused", 0.0f, [](int64_t& r) { return AwaitSeconds(0.3f, r); }, k_never},
        WaitCase{"ZeroSecondsIsTheNextFrame", 1.0f, [](int64_t& r) { return AwaitSeconds(0.0f, r); }, 1},
        WaitCase{"RealSecondsWhilePaused", 0.0f, [](int64_t& r) { return AwaitRealSeconds(0.3f, r); }, 3},
        WaitCase{"UntilCondition", 1.0f, [](int64_t& r) { return AwaitFrameCount(4, r); }, 4},
        WaitCase{"UntilAlreadyTrueWaitsAFrame", 1.0f, [](int64_t& r) { return AwaitFrameCount(0, r); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

engine::Routine Steps(Journal& j) {
    j.Add("r.start");
    co_await engine::NextFrame{};
    j.Add("r.resumed");
    co_await engine::NextFrame{};
    j.Add("r.end");
}

using RoutineTest = CoreTest;

TEST_F(RoutineTest, RunsToItsFirstWaitThenResumesBetweenFramesAndLateFrames) {
    Recorder& host = Make("A");
    // Drops the lines written while the host was made, so the next check sees the routine's alone.
    journal.Take();
    host.StartRoutine(Steps(journal));
    EXPECT_THAT(journal.Take(), ElementsAre("r.start"));
    engine.Step();
    // The resume falls after the frame callback and before the late one, which is the order that
    // other code sharing state with a routine sees.
    EXPECT_THAT(journal.Take(), ElementsAre("A.first", "A.frame", "r.resumed", "A.late"));
    engine.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("A.frame", "r.end", "A.late"));
}

TEST_F(RoutineTest, WaitBegunDuringAFrameIsOverNextFrameAtTheEarliest) {
    Recorder& host = Make("A");
    int64_t resumed = k_never;
    host.onFrame = [&](Recorder& self) {
        // Frame callbacks run ahead of the stage that resumes routines, so a wait begun here could
        // end within frame 1 unless the scheduler holds it over. The check on frames keeps frame 2
        // from starting a second routine that writes to the same variable.
        if (self.frames == 1) self.StartRoutine(AwaitFrame(resumed));
    };
    engine.Step();
    EXPECT_EQ(resumed, k_never);
    engine.Step();
    EXPECT_EQ(resumed, 2);
}

engine::Routine Inner(Journal& j) {
    j.Add("inner.start");
    co_await engine::NextFrame{};
    j.Add("inner.end");
}
engine::Routine Outer(Journal& j) {
    j.Add("outer.start");
    // Awaiting runs the inner routine at once up to its own first wait. When it ends, the outer
    // goes on in that same frame, so nesting adds no frame of its own.
    co_await Inner(j);
    j.Add("outer.after");
    co_await engine::NextFrame{};
    j.Add("outer.end");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndThenTheOuterGoesOn) {
    Recorder& host = Make("A");
    host.SetEnabled(false);  // only the routine writes to the journal
    journal.Take();
    host.StartRoutine(Outer(journal));
    EXPECT_THAT(journal.Take(), ElementsAre("outer.start", "inner.start"));
    // The host is disabled but its object is still active, and that is enough for the routine to
    // resume.
    engine.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("inner.end", "outer.after"));
    engine.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("outer.end"));
}

// Throws only after a wait, so the exception comes out of a resume during a frame and not out of
// StartRoutine.
engine::Routine FailLater(Journal& j) {
    j.Add("failing");
    co_await engine::NextFrame{};
    throw std::runtime_error("inner failed");
}
engine::Routine CatchNested(Journal& j) {
    try {
        co_await FailLater(j);
    } catch (const std::runtime_error& e) {
        j.Add(std::string("caught: ") + e.what());
    }
}

TEST_F(RoutineTest, NestedRoutineExceptionReachesTheAwaitingRoutine) {
    Recorder& host = Make("A");
    host.SetEnabled(false);
    journal.Take();
    engine::LogCapture capture;
    host.StartRoutine(CatchNested(journal));
    engine.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("failing", "caught: inner failed"));
    // The outer routine's catch uses up the exception, so the scheduler has nothing left to log.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

engine::Routine Counter(int& resumes) {
    for (;;) {
        co_await engine::NextFrame{};
        ++resumes;
    }
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
    // The expected message names the type, so the name is registered here instead of relying on
    // what typeid gives.
    engine::Component::RegisterTypeName(typeid(Recorder), "Recorder");
    Recorder& host = Make("Miner");
    int resumes = 0;
    host.StartRoutine(Counter(resumes));
    host.StartRoutine(FailLater(journal));
    engine::LogCapture capture;
    engine.Step();
    engine.Step();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "routine on Recorder of 'Miner' failed: inner failed"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    // The counter was resumed in both frames, including the one in which its sibling on the same
    // component threw.
    EXPECT_EQ(resumes, 2);
    EXPECT_EQ(host.frames, 2);
}

// Local variable for a coroutine body: its destructor runs when the coroutine frame is destroyed,
// which shows the test that a suspended routine was really freed and not just left unresumed.
struct Flag {
    bool& set;
    ~Flag() { set = true; }
};
// Loops without end, so the flag can be set only by destroying the routine from outside.
engine::Routine Guarded(bool& freed, int& resumes) {
    Flag guard{freed};
    for (;;) {
        co_await engine::NextFrame{};
        ++resumes;
    }
}

struct StopCase {
    const char* name;
    void (*stop)(Recorder& host, engine::RoutineHandle handle);
    int resumesAfterStop;  // a destroyed object still runs its frame: it dies at the frame's end
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class RoutineStopTest : public CoreTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, StoppedRoutineNeverResumesAndIsFreed) {
    Recorder& host = Make("host");
    bool freed = false;
    int resumes = 0;
    const engine::RoutineHandle handle = host.StartRoutine(Guarded(freed, resumes));
    engine.Step();
    ASSERT_EQ(resumes, 1);

    GetParam().stop(host, handle);
    for (int i = 0; i < 3; ++i) engine.Step();
    // The 1 is the resume before the stop. Destroying the object allows one more in its last
    // frame, 1 + 1 = 2; the other rows stay at 1.
    EXPECT_EQ(resumes, 1 + GetParam().resumesAfterStop);
    EXPECT_TRUE(freed);
}

// Switching the object back on must not revive its routine. In the parent row the host's own
// active flag is never touched: an inactive ancestor alone has to stop the routine.
INSTANTIATE_TEST_SUITE_P(
    Stops, RoutineStopTest,
    ::testing::Values(StopCase{"ByHandle", [](Recorder& h, engine::RoutineHandle r) { h.StopRoutine(r); }, 0},
                      StopCase{"All", [](Recorder& h, engine::RoutineHandle) { h.StopAllRoutines(); }, 0},
                      StopCase{"DeactivatedThenReactivated",
                               [](Recorder& h, engine::RoutineHandle) {
                                   h.GetObject().SetActive(false);
                                   h.GetObject().SetActive(true);
                               },
                               0},
                      StopCase{"ParentDeactivated",
                               [](Recorder& h, engine::RoutineHandle) {
                                   engine::SceneObject& parent = h.GetObject().GetScene()->CreateObject("parent");
                                   h.GetObject().SetParent(&parent);
                                   parent.SetActive(false);
                               },
                               0},
                      StopCase{"ObjectDestroyed", [](Recorder& h, engine::RoutineHandle) { h.GetObject().Destroy(); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The scheduler keeps count of each component's running routines to skip those with none: the
// count must stay right through routines that end, are stopped by handle or by a stale handle.
TEST_F(RoutineTest, RoutinesLeftAfterOthersEndedStillStopWithTheirObject) {
    Recorder& host = Make("host");
    int64_t resumed = k_never;
    const engine::RoutineHandle ends = host.StartRoutine(AwaitFrame(resumed));
    bool keptFreed = false, stoppedFreed = false;
    int keptResumes = 0, stoppedResumes = 0;
    host.StartRoutine(Guarded(keptFreed, keptResumes));
    const engine::RoutineHandle stopped = host.StartRoutine(Guarded(stoppedFreed, stoppedResumes));
    // Stopped before any frame has run, the routine is freed within the call and not at the next
    // step.
    host.StopRoutine(stopped);
    EXPECT_TRUE(stoppedFreed);
    engine.Step();
    ASSERT_NE(resumed, k_never);
    // Both handles are stale now: one routine ended by itself and the other was stopped. Three
    // starts less those two leave a count of 1; a stale stop that lowered it again could make the
    // deactivation below pass over the kept routine.
    host.StopRoutine(ends);
    host.StopRoutine(stopped);
    engine.Step();
    EXPECT_EQ(keptResumes, 2);
    EXPECT_FALSE(keptFreed);

    host.GetObject().SetActive(false);
    EXPECT_TRUE(keptFreed);
    host.GetObject().SetActive(true);
    // The flag is still true from the first stop, so it is reset before another routine borrows
    // it.
    stoppedFreed = false;
    const engine::RoutineHandle again = host.StartRoutine(Guarded(stoppedFreed, stoppedResumes));
    EXPECT_TRUE(again);
    engine.Step();
    host.GetObject().SetActive(false);
    EXPECT_TRUE(stoppedFreed);
    EXPECT_EQ(keptResumes, 2);
}

engine::Routine GuardedInner(bool& freed) {
    Flag guard{freed};
    for (;;) co_await engine::NextFrame{};
}
// The handle a test gets names only this outer routine; the inner one is reachable through the
// await alone and has to be freed along with it.
engine::Routine AwaitsGuardedInner(bool& freed) { co_await GuardedInner(freed); }

TEST_F(RoutineTest, StoppingTheOuterRoutineFreesTheNestedOne) {
    Recorder& host = Make("A");
    bool freed = false;
    const engine::RoutineHandle handle = host.StartRoutine(AwaitsGuardedInner(freed));
    engine.Step();
    EXPECT_FALSE(freed);
    host.StopRoutine(handle);
    EXPECT_TRUE(freed);
}

// Takes the handle by reference because it is still empty when the coroutine is created.
// StartRoutine's result is assigned before the first wait ends, so the read after that wait sees
// the real handle; a by-value parameter would keep the empty one.
engine::Routine StopsItself(engine::Component& owner, const engine::RoutineHandle& self, Journal& j) {
    co_await engine::NextFrame{};
    owner.StopRoutine(self);
    j.Add("runs on to its next wait");
    co_await engine::NextFrame{};
    j.Add("never");
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    Recorder& host = Make("A");
    host.SetEnabled(false);
    journal.Take();
    engine::RoutineHandle handle;
    handle = host.StartRoutine(StopsItself(host, handle, journal));
    engine.Step();
    engine.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("runs on to its next wait"));
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
    Recorder& host = Make("A", false);
    journal.Take();
    engine::LogCapture capture;
    EXPECT_FALSE(host.StartRoutine(Steps(journal)));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "routine not started"));
    engine.Step();
    // Not even "r.start" was written: calling a routine function only creates the coroutine, and
    // its body waits for a successful start.
    EXPECT_TRUE(journal.Take().empty());
}

}  // namespace
}  // namespace coretest
