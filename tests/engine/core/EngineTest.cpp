// The engine instance: stage order, time, failing callbacks, facades without an engine, shutdown.

#include "CoreTestSupport.h"

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "support/ParamNames.h"

#include <gmock/gmock.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

using ::testing::ElementsAre;

namespace coretest {
namespace {

using EngineTest = CoreTest;

// Hooks are registered as render, input, layout, timeline but expected as input, timeline, layout,
// render, so a match shows that the stage decides the place and not the order of registration.
TEST_F(EngineTest, StageHooksRunInFrameOrder) {
    Make("A");
    journal.Take();
    // Each subscription keeps its hook alive, so this vector has to last until the first step is
    // over; clearing it below removes all four hooks at once.
    std::vector<engine::Subscription> hooks;
    for (auto [stage, name] : {std::pair{engine::FrameStage::Render, "render"}, {engine::FrameStage::Input, "input"},
                               {engine::FrameStage::Layout, "layout"}, {engine::FrameStage::Timeline, "timeline"}})
        hooks.push_back(engine.AddStageHook(stage, [this, name = name] { journal.Add(name); }));
    engine.Step();
    EXPECT_THAT(journal.Take(),
                ElementsAre("input", "A.first", "A.frame", "timeline", "A.late", "layout", "render"));
    hooks.clear();
    engine.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("A.frame", "A.late"));
}

// Three frames of 0.1, 0.1 and 2.0 seconds run with scales 1, 0 and 0. Scaled time therefore stops
// at 0.1, while unscaled time adds up to 0.1 + 0.1 + 1/3, the last term being the cap on one
// frame.
TEST_F(EngineTest, TimeScaleZeroStopsScaledTimeButNotTheFrames) {
    Recorder& a = Make("A");
    std::vector<float> deltas;
    a.onFrame = [&](Recorder&) { deltas.push_back(engine::Time::DeltaTime()); };
    engine.Step();
    engine::Time::SetTimeScale(0.0f);
    engine.Step();
    // The argument replaces the configured 0.1 for this one frame.
    engine.Step(2.0);  // a long stall is capped
    EXPECT_THAT(deltas, ElementsAre(0.1f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), engine::Time::MaximumDeltaTime);
    EXPECT_NEAR(engine::Time::ElapsedTime(), 0.1, 1e-6);
    EXPECT_NEAR(engine::Time::UnscaledElapsedTime(), 0.2 + 1.0 / 3.0, 1e-6);
    EXPECT_EQ(engine::Time::FrameCount(), 3);
    // A negative scale ends up as zero, so scaled time can't run backwards.
    engine::Time::SetTimeScale(-1.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    engine::Time::SetTargetFrameRate(120);
    engine::Time::SetVSyncCount(0);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 120);
    EXPECT_EQ(engine::Time::VSyncCount(), 0);
}

// Throws from the callback named by its parameter.
class Thrower : public engine::Component {
public:
    explicit Thrower(std::string where) : m_where(std::move(where)) {}

protected:
    void OnCreated() override { Check("OnCreated"); }
    void OnEnabled() override { Check("OnEnabled"); }
    void OnFirstFrame() override { Check("OnFirstFrame"); }
    void OnFrame() override { Check("OnFrame"); }
    void OnLateFrame() override { Check("OnLateFrame"); }
    void OnDisabled() override { Check("OnDisabled"); }
    void OnDestroyed() override { Check("OnDestroyed"); }

private:
    // Throws in at most one of the seven callbacks. The message repeats the callback's name, which
    // lets the test tell which call the logged text came from.
    void Check(const std::string& callback) {
        if (callback == m_where) throw std::runtime_error("boom in " + callback);
    }
    std::string m_where;
};

// CoreTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CallbackExceptionTest : public CoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CallbackExceptionTest, IsLoggedWithTypeAndObjectAndTheLoopGoesOn) {
    // The log names the component by this registered text, so the expected message below depends
    // on it.
    engine::Component::RegisterTypeName(typeid(Thrower), "Thrower");
    engine::LogCapture capture;
    const std::string where = GetParam();
    engine::SceneObject& o = scene.CreateObject("Tower");
    // The object is active, so OnCreated and OnEnabled run inside this call. For those two
    // parameters the exception has to be caught in there, or the test body would end at this line.
    o.AddComponent<Thrower>(where);
    // Shares the object with the thrower and is added after it, so it shows whether a throw also
    // costs the components that follow their callbacks.
    Recorder& after = Add(o, "after");  // the add call itself did not throw
    engine.Step();
    engine.Step();
    // Checked before the destruction below, because a destroyed object still takes part in the
    // frame that ends it and the count would then be 3.
    EXPECT_EQ(after.frames, 2);
    // Destruction happens at the end of the next step. Without this call and that step, OnDisabled
    // and OnDestroyed would not run in the test body and their two cases would find nothing in the
    // log.
    o.Destroy();
    engine.Step();

    // For the parameter OnFrame this looks for "OnFrame of Thrower on 'Tower' threw: boom in
    // OnFrame".
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, where + " of Thrower on 'Tower' threw: boom in " + where));
    EXPECT_THAT(journal.Take(), ::testing::Contains("after.destroyed"));
}

// Each text must match a name passed to Check exactly; one that matches none would never throw,
// and its case would fail at the log check.
INSTANTIATE_TEST_SUITE_P(Callbacks, CallbackExceptionTest,
                         ::testing::Values("OnCreated", "OnEnabled", "OnFirstFrame", "OnFrame", "OnLateFrame",
                                           "OnDisabled", "OnDestroyed"),
                         testsupport::TextParamName{});

TEST_F(EngineTest, StepInsideAFrameIsRefused) {
    Recorder& a = Make("A");
    // The inner call comes while the outer step is still running. It must leave the frame counter
    // alone, so the count ends at 1 and not 2.
    a.onFrame = [this](Recorder&) { engine.Step(); };
    engine::LogCapture capture;
    engine.Step();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "called from inside a frame"));
    EXPECT_EQ(engine::Time::FrameCount(), 1);
}

// A plain TEST, since the CoreTest fixture would create the very engine that has to be absent
// here.
TEST(EngineLifetimeTest, FacadesWithoutAnEngineThrowLogicError) {
    ASSERT_FALSE(engine::Engine::Exists());
    EXPECT_THROW(engine::Engine::Current(), std::logic_error);
    EXPECT_THROW(engine::Time::DeltaTime(), std::logic_error);
    EXPECT_THROW(engine::SceneManager::LoadScene("x"), std::logic_error);
    EXPECT_THROW(engine::SceneManager::CreateScene("x"), std::logic_error);
    EXPECT_THROW(engine::Tasks::Delay(1.0f, [] {}), std::logic_error);
}

TEST(EngineLifetimeTest, OnlyOneEngineAtATime) {
    engine::Engine first(TestConfig());
    EXPECT_THROW(engine::Engine second(TestConfig()), std::logic_error);
    // The failed second construction must not replace or clear the current engine.
    EXPECT_EQ(&engine::Engine::Current(), &first);
}

// Notes its own end in the journal, and whether the engine and its scenes were still there.
class JournalModule : public engine::EngineModule {
public:
    JournalModule(Journal& journal, std::string id) : m_journal(journal), m_id(std::move(id)) {}
    ~JournalModule() override {
        // Exists is asked first because SceneManager calls such as LoadScene throw without an
        // engine, and an exception leaving a destructor would end the program.
        m_journal.Add(m_id + ".gone" + (engine::Engine::Exists() ? " engine" : "") +
                      (engine::Engine::Exists() && !engine::SceneManager::LoadedScenes().empty() ? " scenes" : ""));
    }

private:
    // Written to by the destructor, so the journal must outlive the engine that owns the module.
    Journal& m_journal;
    std::string m_id;
};

TEST(EngineLifetimeTest, ModulesOutliveTheScenesAndGoInReverseOrder) {
    Journal journal;
    {
        engine::Engine e(TestConfig());
        auto& first = e.AddModule<JournalModule>(journal, "first");
        e.AddModule<JournalModule>(journal, "second");
        // Both modules have the same type; the lookup gives the one added first.
        EXPECT_EQ(e.FindModule<JournalModule>(), &first);
        engine::SceneManager::CreateScene("One").CreateObject("A").AddComponent<Recorder>(journal, "A");
        e.Step();
        journal.Take();
    }
    // The missing " scenes" suffix shows that no scene was left when the modules ended, while "
    // engine" shows that the engine could still be reached from their destructors.
    EXPECT_THAT(journal.Take(), ElementsAre("A.disabled", "A.destroyed", "second.gone engine", "first.gone engine"));
}

TEST(EngineLifetimeTest, DestructionDestroysEverySceneWithCallbacks) {
    Journal journal;
    // Declared outside the block so that it is still there after the engine has gone, and must
    // then read as null.
    engine::Ref<Recorder> ref;
    {
        engine::Engine e(TestConfig());
        engine::SceneManager::CreateScene("One").CreateObject("A").AddComponent<Recorder>(journal, "A");
        ref = &engine::SceneManager::CreateScene("Two").CreateObject("B").AddComponent<Recorder>(journal, "B");
        e.Step();
        journal.Take();
    }
    // Scenes go in the order they were created, and A gets both of its last callbacks before B
    // gets its first.
    EXPECT_THAT(journal.Take(), ElementsAre("A.disabled", "A.destroyed", "B.disabled", "B.destroyed"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(engine::Engine::Exists());
}

TEST(EventTest, RaiseUsesTheHandlersOfItsStartAndSkipsRemovedOnes) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    engine::Subscription second;
    engine::Subscription added;
    engine::Subscription first = event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // The second handler is still waiting in this same raise; resetting its subscription now
        // must keep it from being called.
        second.Reset();
        added = event.Subscribe([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    event.Raise(1);
    EXPECT_THAT(calls, ElementsAre("first 1"));
    // Otherwise the next raise would run this handler again and put a new subscription into added.
    first.Reset();
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("first 1", "added 2"));
    {
        engine::Subscription scoped = event.Subscribe([&](int) { calls.push_back("scoped"); });
    }
    // Only added is left: first and second were reset, and scoped ended with its block.
    EXPECT_EQ(event.HandlerCount(), 1u);
}

// Few handlers and many take different paths through a raise; both keep the same rules.
TEST(EventTest, RaiseKeepsOrderAndSnapshotForFewAndManyHandlers) {
    for (const int count : {2, 4, 5, 9}) {
        SCOPED_TRACE(count);
        auto event = std::make_unique<engine::Event<int>>();
        std::vector<int> calls;
        // Given its full size up front, so back() in the first handler already means the last slot
        // and no later growth moves the subscriptions.
        std::vector<engine::Subscription> subscriptions(static_cast<size_t>(count));
        engine::Subscription added;
        subscriptions[0] = event->Subscribe([&](int) {
            calls.push_back(0);
            subscriptions.back().Reset();
            // Subscribes on the first raise only; the second raise finds added active and leaves
            // it alone.
            if (!added.Active()) added = event->Subscribe([&](int) { calls.push_back(100); });
        });
        for (int i = 1; i < count; ++i)
            subscriptions[static_cast<size_t>(i)] = event->Subscribe([&calls, i](int) { calls.push_back(i); });
        event->Raise(1);
        std::vector<int> expected;
        // With four handlers the first raise gives 0, 1, 2, because handler 3 is removed before
        // its turn and the new one has to wait. The second raise gives 0, 1, 2, 100.
        for (int i = 0; i < count - 1; ++i) expected.push_back(i);
        EXPECT_EQ(calls, expected);
        calls.clear();
        event->Raise(2);
        expected.push_back(100);
        EXPECT_EQ(calls, expected);
    }
}

// A handler may destroy the event it is called from; the handlers of that raise still run.
TEST(EventTest, RaiseSurvivesTheEventDestroyedByAHandler) {
    for (const int count : {2, 6}) {
        SCOPED_TRACE(count);
        auto event = std::make_unique<engine::Event<>>();
        int calls = 0;
        std::vector<engine::Subscription> subscriptions;
        subscriptions.push_back(event->Subscribe([&] {
            ++calls;
            // Frees the event while its Raise is still on the stack, so the remaining handlers
            // can't be read from the event itself any more.
            event.reset();
        }));
        for (int i = 1; i < count; ++i) subscriptions.push_back(event->Subscribe([&] { ++calls; }));
        event->Raise();
        EXPECT_EQ(calls, count);
        // These subscriptions have outlived their event, and letting go of them must still work.
        subscriptions.clear();
    }
}

TEST(LogTest, LevelFiltersOutputButCapturesSeeEverything) {
    // The level is shared by the whole process, so it is put back below for the tests that follow.
    const engine::LogLevel saved = engine::Log::GetLevel();
    engine::LogCapture outer(true);
    engine::Log::SetLevel(engine::LogLevel::Error);
    {
        engine::LogCapture inner(true);
        engine::Log::Info("tile {} painted", 3);
        engine::Log::Warning("slow frame");
        EXPECT_TRUE(inner.Contains(engine::LogLevel::Info, "tile 3 painted"));
        EXPECT_EQ(inner.Count(engine::LogLevel::Warning), 1u);
    }
    engine::Log::Error("after");
    // Two lines from the inner block plus "after": the inner capture takes nothing away from the
    // outer one, and the Error level hides nothing from either.
    EXPECT_EQ(outer.Lines().size(), 3u);
    engine::Log::SetLevel(saved);

    engine::LogLevel parsed = engine::LogLevel::Info;
    EXPECT_TRUE(engine::Log::ParseLevel("warning", parsed));
    EXPECT_EQ(parsed, engine::LogLevel::Warning);
    EXPECT_FALSE(engine::Log::ParseLevel("loud", parsed));
}

TEST(LogTest, ExceptionMessageNamesWhatWasThrown) {
    EXPECT_EQ(engine::ExceptionMessage(std::make_exception_ptr(std::runtime_error("disk full"))), "disk full");
    // An int does not derive from std::exception, so there is no text to read.
    EXPECT_EQ(engine::ExceptionMessage(std::make_exception_ptr(42)), "unknown exception");
    EXPECT_EQ(engine::ExceptionMessage(nullptr), "no exception");
    try {
        throw std::out_of_range("tile 9");
    } catch (...) {
        // Without an argument the exception being handled is used, so this call belongs inside the
        // catch block.
        EXPECT_EQ(engine::ExceptionMessage(), "tile 9");
    }
}

}  // namespace
}  // namespace coretest
