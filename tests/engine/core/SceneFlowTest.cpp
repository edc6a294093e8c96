// Scene flow over frames: single loads at the next frame, background loads held at 0.9, the
// active scene and its change notification, unloading, lookups across scenes and failing loaders.

#include "CoreTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace coretest {
namespace {

// Drives loads, unloads and lookups through the process-wide scene manager, one engine step at a
// time. The fixture's loader builds a scene from its name alone and fails for two chosen names,
// while a subscription notes each change of active scene as "from>to". Recorders write their
// callbacks to the shared journal, so the order of its lines shows when in a frame a scene came or
// went. A test usually steps once to get first-frame callbacks out of the way, empties the
// journal, makes its request, steps again and then reads the journal, the operation and the scene
// list.
class SceneFlowTest : public CoreTest {
protected:
    void SetUp() override {
        // Each scene holds one object with one recorder named after the scene; "Broken" creates
        // its object and then fails.
        engine::SceneManager::SetLoader([this](engine::Scene& s) {
            // Fails before anything is created, so this name covers a load with nothing to undo.
            if (s.Name() == "Missing") throw std::runtime_error("assets/scenes/Missing.json: no such file");
            engine::SceneObject& root = s.CreateObject(s.Name() + "Root", true);
            root.SetTag(s.Name());
            root.AddComponent<Recorder>(journal, s.Name());
            if (s.Name() == "Broken") {
                // Makes the root live before the throw, so the failed load has created and enabled
                // callbacks that must be matched by disabled and destroyed ones.
                root.Awaken();
                throw std::runtime_error("assets/scenes/Broken.json: field 'objects' is not an array");
            }
        });
        changes = engine::SceneManager::ActiveSceneChanged().Subscribe([this](engine::Scene* from, engine::Scene* to) {
            // Either side can be null when there is no scene, and is then written as "-".
            activeChanges.push_back((from ? from->Name() : "-") + ">" + (to ? to->Name() : "-"));
        });
    }
    // The loader captures the fixture, so it has to be removed before the fixture goes.
    void TearDown() override { engine::SceneManager::SetLoader(nullptr); }

    std::vector<std::string> activeChanges;
    engine::Subscription changes;
};

TEST_F(SceneFlowTest, SingleLoadTakesEffectAtTheStartOfTheNextFrame) {
    Recorder& old = Make("Old");
    engine.Step();
    journal.Take();
    engine::Time::SetTimeScale(1.0f);
    // The request comes from inside a frame callback, the case in which an immediate switch would
    // destroy the caller while it runs.
    old.onFrame = [](Recorder&) { engine::SceneManager::LoadScene("Level"); };

    engine.Step();
    // The rest of the requesting frame still runs.
    EXPECT_THAT(journal.Take(), ElementsAre("Old.frame", "Old.late"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Test");

    // The next step destroys this recorder, so the reference must not be used after this line.
    old.onFrame = nullptr;
    engine.Step();
    // The old scene is torn down before the new one goes live, and the new one still gets a
    // complete first frame within the same step.
    EXPECT_THAT(journal.Take(), ElementsAre("Old.disabled", "Old.destroyed", "Level.created", "Level.enabled",
                                            "Level.first", "Level.frame", "Level.late"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Level");
    EXPECT_EQ(engine::SceneManager::LoadedScenes().size(), 1u);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Test"), nullptr);
    EXPECT_THAT(activeChanges, ElementsAre("Test>Level"));
    // The load frame itself counts as time 0; the next step brings the clock to 0.1.
    EXPECT_DOUBLE_EQ(engine::Time::TimeSinceLevelLoad(), 0.0);
    engine.Step();
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 0.1, 1e-6);
}

TEST_F(SceneFlowTest, BackgroundLoadHeldAtNinetyPercentUntilAllowed) {
    engine.Step();
    // The second argument withholds activation until the operation is told otherwise.
    auto op = engine::SceneManager::LoadSceneAsync("Level", false);
    int completed = 0;
    engine::Subscription onDone = op->Completed.Subscribe([&] { ++completed; });
    std::vector<float> progress;
    for (int i = 0; i < 4; ++i) {
        engine.Step();
        progress.push_back(op->Progress());
    }
    // ElementsAre compares floats with ==, so progress must be exactly these values. However many
    // frames pass, it stays at 0.9 while activation is withheld.
    EXPECT_THAT(progress, ElementsAre(0.45f, 0.9f, 0.9f, 0.9f));
    EXPECT_FALSE(op->IsDone());
    // Until activation the scene cannot be found by name and none of its objects has had a
    // callback.
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Level"), nullptr);
    EXPECT_TRUE(journal.Take().empty());

    op->SetAllowSceneActivation(true);
    engine.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->HasFailed());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    // Filled and first-framed while the other scene stays active.
    EXPECT_THAT(journal.Take(), ElementsAre("Level.created", "Level.enabled", "Level.first", "Level.frame",
                                            "Level.late"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Test");
    EXPECT_NE(engine::SceneManager::FindFirstObjectByType<Recorder>(), nullptr);
    EXPECT_NE(engine::SceneManager::FindWithTag("Level"), nullptr);
    // One more frame shows that the completion event is not raised a second time.
    engine.Step();
    EXPECT_EQ(completed, 1);
}

TEST_F(SceneFlowTest, AdditiveLoadDoesNotResetTheLevelClock) {
    for (int i = 0; i < 3; ++i) engine.Step();
    engine::SceneManager::LoadSceneAsync("Extra");
    for (int i = 0; i < 3; ++i) engine.Step();
    ASSERT_NE(engine::SceneManager::GetSceneByName("Extra"), nullptr);
    // Six steps of 0.1 s since the test began; a reset at the additive load would leave at most
    // 0.3.
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 0.6, 1e-5);
}

TEST_F(SceneFlowTest, ActiveSceneChangeIsRaisedOncePerChange) {
    engine::Scene& other = engine::SceneManager::CreateScene("Other");
    EXPECT_TRUE(activeChanges.empty());  // there already was an active scene
    EXPECT_TRUE(engine::SceneManager::SetActiveScene(other));
    // Setting the scene that is already active succeeds but raises no event.
    EXPECT_TRUE(engine::SceneManager::SetActiveScene(other));
    EXPECT_THAT(activeChanges, ElementsAre("Test>Other"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), &other);
}

TEST_F(SceneFlowTest, UnloadDestroysTheObjectsAtTheEndOfTheFrame) {
    engine::Scene& menu = engine::SceneManager::CreateScene("Menu");
    engine::SceneObject& o = menu.CreateObject("MenuRoot");
    Add(o, "Menu");
    engine::SceneManager::SetActiveScene(menu);
    engine.Step();
    journal.Take();
    // Making Menu active has already noted a change, which would otherwise show up in the last
    // check.
    activeChanges.clear();

    auto op = engine::SceneManager::UnloadSceneAsync(menu);
    // A second request while the first is pending returns the same operation and does not queue
    // another unload.
    EXPECT_EQ(engine::SceneManager::UnloadSceneAsync(menu), op);
    // The unload happens inside this step, so menu is a dangling reference from here on.
    engine.Step();
    // The scene still runs its whole last frame, late callbacks included, before it is taken down.
    EXPECT_THAT(journal.Take(), ElementsAre("Menu.frame", "Menu.late", "Menu.disabled", "Menu.destroyed"));
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Menu"), nullptr);
    // With the active scene gone, the remaining one takes over and the change is announced.
    EXPECT_THAT(activeChanges, ElementsAre("Menu>Test"));
}

TEST_F(SceneFlowTest, ObjectsAndRefsOfAnUnloadedSceneAreGone) {
    engine::Scene& menu = engine::SceneManager::CreateScene("Menu");
    engine::Ref<Recorder> ref(&Add(menu.CreateObject("MenuRoot"), "Menu"));
    engine::SceneManager::UnloadSceneAsync(menu);
    engine.Step();
    // A Ref to a destroyed component tests false, so holders can check it where a raw pointer
    // would dangle.
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine::SceneManager::FindFirstObjectByType<Recorder>(), nullptr);
}

TEST_F(SceneFlowTest, FailingLoaderIsLoggedAndLeavesNoHalfScene) {
    Make("Old");
    engine.Step();
    journal.Take();
    engine::LogCapture capture;

    auto op = engine::SceneManager::LoadScene("Broken");
    engine.Step();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "scene 'Broken' failed to load"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "field 'objects' is not an array"));
    // One entry carries both texts above, the scene's name and the loader's message.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    // What the loader had made live is destroyed with its callbacks; the open scene goes on.
    EXPECT_THAT(journal.Take(), ElementsAre("Broken.created", "Broken.enabled", "Broken.disabled", "Broken.destroyed",
                                            "Old.frame", "Old.late"));
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Broken"), nullptr);
    // Compares addresses, so the open scene must be the very same object and not one rebuilt under
    // its name.
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), &scene);
    EXPECT_TRUE(activeChanges.empty());
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->HasFailed());
    EXPECT_THAT(op->Error(), ::testing::HasSubstr("Broken.json: field 'objects'"));

    // The game goes on: a later load works.
    engine::SceneManager::LoadScene("Level");
    engine.Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Level");
}

struct FailingLoad {
    const char* scene;
    const char* error;
};

void PrintTo(const FailingLoad& c, std::ostream* os) { *os << c.scene; }

// Inherits the failing loader and the change log, so each row runs against the same set-up as the
// single tests.
class FailingSingleLoadTest : public SceneFlowTest, public ::testing::WithParamInterface<FailingLoad> {};

TEST_P(FailingSingleLoadTest, FromARunningLevelKeepsTheLevelAndTellsTheCaller) {
    Recorder& level = Make("Level");
    engine::Scene& extra = engine::SceneManager::CreateScene("Extra");
    Add(extra.CreateObject("ExtraRoot"), "Extra");
    engine.Step();
    engine.Step();
    journal.Take();
    engine::LogCapture capture;

    auto op = engine::SceneManager::LoadScene(GetParam().scene);
    int completed = 0;
    // Subscribing after the request is early enough, because the load is not attempted before the
    // next step.
    engine::Subscription onDone = op->Completed.Subscribe([&] { ++completed; });
    EXPECT_FALSE(op->IsDone());
    engine.Step();

    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->HasFailed());
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(op->Error(), ::testing::HasSubstr(GetParam().error));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, GetParam().error));
    // Vector equality checks the order of the open scenes as well as their identity.
    EXPECT_EQ(engine::SceneManager::LoadedScenes(), (std::vector<engine::Scene*>{&scene, &extra}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), &scene);
    EXPECT_TRUE(activeChanges.empty());
    // Nothing of the open scenes was torn down; the level runs on.
    engine.Step();
    std::vector<std::string> open;
    // The "Broken" row leaves the callbacks of its half-built scene in the journal and "Missing"
    // leaves none; filtering that prefix lets one expectation serve both.
    for (const std::string& line : journal.Take())
        if (line.rfind("Broken.", 0) != 0) open.push_back(line);
    // Covers two frames, the failing one and the next. In each, the frame callbacks of both scenes
    // come before any late callback.
    EXPECT_THAT(open, ElementsAre("Level.frame", "Extra.frame", "Level.late", "Extra.late", "Level.frame", "Extra.frame",
                                  "Level.late", "Extra.late"));
    // Two frames before the load and two from it on: the failure cost the level none.
    EXPECT_EQ(level.frames, 4);
}

INSTANTIATE_TEST_SUITE_P(Table, FailingSingleLoadTest,
                         ::testing::Values(FailingLoad{"Missing", "Missing.json: no such file"},
                                           FailingLoad{"Broken", "Broken.json: field 'objects' is not an array"}),
                         [](const ::testing::TestParamInfo<FailingLoad>& info) { return std::string(info.param.scene); });

TEST_F(SceneFlowTest, ASingleLoadReplacedInTheSameFrameReadsFailed) {
    engine.Step();
    auto first = engine::SceneManager::LoadScene("Menu");
    // Only one single load can take effect at the next frame, so the later request wins and the
    // earlier operation finishes as failed, with the winner named in its error.
    auto second = engine::SceneManager::LoadScene("Level");
    engine.Step();
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(first->HasFailed());
    EXPECT_THAT(first->Error(), ::testing::HasSubstr("replaced by the load of scene 'Level'"));
    EXPECT_TRUE(second->IsDone());
    EXPECT_FALSE(second->HasFailed());
    EXPECT_FLOAT_EQ(second->Progress(), 1.0f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Level");
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Menu"), nullptr);
}

TEST_F(SceneFlowTest, FailingBackgroundLoadThatTookTheActiveSceneGivesItBack) {
    // Replaces the fixture's loader with one that makes its own scene active and then throws,
    // leaving the manager with an active scene it has to discard.
    engine::SceneManager::SetLoader([](engine::Scene& s) {
        engine::SceneManager::SetActiveScene(s);
        throw std::runtime_error("assets/scenes/Grabby.json: objects[0].name: expected a string");
    });
    Recorder& loading = Make("Loading");
    engine::LogCapture capture;
    auto op = engine::SceneManager::LoadSceneAsync("Grabby");
    for (int i = 0; i < 3; ++i) engine.Step();
    EXPECT_TRUE(op->HasFailed());
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), &scene);
    // Listeners hear of both the grab and the return, so what they track ends on the scene that is
    // still open.
    EXPECT_THAT(activeChanges, ElementsAre("Test>Grabby", "Grabby>Test"));
    EXPECT_EQ(engine::SceneManager::LoadedScenes().size(), 1u);
    EXPECT_EQ(loading.frames, 3);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

TEST_F(SceneFlowTest, FailingBackgroundLoadReportsItsError) {
    engine::LogCapture capture;
    auto op = engine::SceneManager::LoadSceneAsync("Missing");
    for (int i = 0; i < 3; ++i) engine.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->HasFailed());
    EXPECT_THAT(op->Error(), ::testing::HasSubstr("no such file"));
    // Progress stays below 1 although the operation is done, so a caller waiting for 1.0 would
    // wait forever on a failed load; IsDone is the test to use.
    EXPECT_LT(op->Progress(), 1.0f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Missing.json: no such file"));
    EXPECT_EQ(engine::SceneManager::LoadedScenes().size(), 1u);
}

TEST_F(SceneFlowTest, LookupsSkipInactiveObjectsUnlessAsked) {
    engine::SceneObject& root = scene.CreateObject("Root");
    engine::SceneObject& off = root.CreateChild("Off");
    off.SetActive(false);
    Recorder& hidden = Add(off, "hidden");
    engine::SceneObject& on = root.CreateChild("On");
    engine::SceneObject& leaf = on.CreateChild("Leaf");
    leaf.SetTag("Player");
    Recorder& visible = Add(leaf, "visible");

    // Off is the first child but inactive, so the search passes it by and goes down through On to
    // Leaf. Asking for inactive objects as well makes the recorder on Off the first match.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &visible);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &hidden);
    // The upward search begins at the object itself, and a base class matches a derived component.
    EXPECT_EQ(leaf.GetComponentInParent<engine::Component>(), &visible);
    EXPECT_EQ(visible.GetComponentInParent<Recorder>(), &visible);
    // Looks at this one object; the recorder on its child does not count.
    EXPECT_EQ(on.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(engine::SceneManager::FindObjectsByType<Recorder>().size(), 1u);
    EXPECT_EQ(engine::SceneManager::FindObjectsByType<Recorder>(true).size(), 2u);
    EXPECT_EQ(engine::SceneManager::FindWithTag("Player"), &leaf);
    leaf.SetActive(false);
    EXPECT_EQ(engine::SceneManager::FindWithTag("Player"), nullptr);
    // Leaf is a grandchild and inactive by now: the search by name goes below the direct children
    // and, unlike the tag lookup, does not skip inactive objects.
    EXPECT_EQ(root.FindChild("Leaf"), &leaf);
    ASSERT_EQ(root.ChildCount(), 2u);
    EXPECT_EQ(&root.Child(1), &on);
    EXPECT_THROW(root.Child(2), std::out_of_range);
}

}  // namespace
}  // namespace coretest
