// The one start-up call: every module is there while the engine lives and gone after it; facades
// without an engine either say which call needs one or, where callers rely on it, do nothing.

#include "engine/app/EngineSetup.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/services/Analytics.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Display.h"
#include "engine/services/Haptics.h"
#include "engine/services/Publisher.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One facade call to make while no engine exists. The name becomes part of the test name, so it
// must be unique in the table and hold only letters, digits and underscores.
struct FacadeCase {
    const char* name;
    std::function<void()> call;
    const char* named;  // the text the error must hold
};

// Prints the case by its name in GoogleTest's output; a std::function has no readable form of its
// own.
void PrintTo(const FacadeCase& c, std::ostream* os) { *os << c.name; }

class FacadeWithoutEngine : public ::testing::TestWithParam<FacadeCase> {};

TEST_P(FacadeWithoutEngine, ThrowsALogicErrorNamingTheCall) {
    // The engine is process-wide state. If one were still alive here, the call could succeed and
    // the test would fail for the wrong reason, so this stops it first.
    ASSERT_FALSE(engine::Engine::Exists());
    // A try block instead of EXPECT_THROW, because the message has to be inspected as well as the
    // type. FAIL covers a call that returns normally; an exception that is not a logic_error
    // passes the handler and GoogleTest reports it.
    try {
        GetParam().call();
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().named), std::string::npos) << e.what();
    }
}

// Each lambda makes a single call, so a failure points to one facade. The last column holds either
// the facade's name or the full call, and the check is only that the error contains it.
INSTANTIATE_TEST_SUITE_P(
    Calls, FacadeWithoutEngine,
    ::testing::Values(FacadeCase{"Assets", [] { engine::Assets::LoadRecord("data/anything"); }, "Assets::"},
                      FacadeCase{"Physics", [] { engine::Physics2D::ColliderCount(); }, "Physics2D"},
                      FacadeCase{"RendererScreen", [] { engine::Renderer::ScreenSize(); }, "Renderer::ScreenSize"},
                      FacadeCase{"RendererFrame", [] { engine::Renderer::RenderFrame(); }, "Renderer::RenderFrame"},
                      FacadeCase{"Input", [] { engine::Input::KeyHeld(engine::Key::Space); }, "Input"},
                      FacadeCase{"UI", [] { engine::UISystem::DragThreshold(); }, "UISystem::DragThreshold"},
                      FacadeCase{"Display", [] { engine::Display::Width(); }, "Display::Width"},
                      FacadeCase{"Haptics", [] { engine::Haptics::Backend(); }, "Haptics::Backend"},
                      FacadeCase{"DataFolder", [] { engine::DataFolder::SetPath("/nowhere"); }, "DataFolder::SetPath"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineSetupTest, HarmlessCallsWithoutAnEngineDoNothing) {
    ASSERT_FALSE(engine::Engine::Exists());
    // Here the absence of an engine is an ordinary answer: the mode is None and the recorder is a
    // null pointer, which a caller has to test before using it.
    EXPECT_EQ(engine::Renderer::Mode(), engine::RenderMode::None);
    EXPECT_NO_THROW(engine::Audio::PlaySound("SFX_UI_Click"));
    EXPECT_EQ(engine::Audio::Recorder(), nullptr);
    EXPECT_NO_THROW(engine::Haptics::Play(engine::HapticKind::HEAVY));
    EXPECT_NO_THROW(engine::Analytics::Design("nowhere"));
}

TEST(EngineSetupTest, AHeadlessEngineHasEveryModuleAndTheyGoWithIt) {
    {
        // The inner block ends the engine's life: owner is destroyed at its closing brace, so the
        // checks after it run without an engine. The step of 0.5 is exact in binary, which allows
        // the plain equality check on the next line.
        const std::unique_ptr<engine::Engine> owner = engine::CreateEngine(engine::HeadlessOptions({}, 0.5, 7));
        engine::Engine& e = *owner;
        EXPECT_EQ(e.Config().fixedDeltaTime, 0.5);
        EXPECT_NE(e.FindModule<engine::DataFolderModule>(), nullptr);
        EXPECT_NE(e.FindModule<engine::AssetsModule>(), nullptr);
        EXPECT_NE(e.FindModule<engine::DisplayModule>(), nullptr);
        EXPECT_NE(e.FindModule<engine::AnalyticsModule>(), nullptr);
        EXPECT_NE(e.FindModule<engine::Publisher>(), nullptr);
        EXPECT_NE(e.FindModule<engine::PhysicsWorld>(), nullptr);
        EXPECT_NE(e.FindModule<engine::InputModule>(), nullptr);
        EXPECT_NE(e.FindModule<engine::UIModule>(), nullptr);
        EXPECT_NE(e.FindModule<engine::TimelineModule>(), nullptr);
        EXPECT_NE(e.FindModule<engine::AudioModule>(), nullptr);
        EXPECT_NE(e.FindModule<engine::HapticsModule>(), nullptr);
        EXPECT_EQ(engine::Renderer::Mode(), engine::RenderMode::Null);
        EXPECT_EQ(engine::Audio::BackendName(), "null");
        EXPECT_TRUE(engine::Audio::HasSoundGroup("SFX_UI_Click"));  // the asset folder's groups
        // The cast is made on the address because a failed pointer cast gives null, which the
        // check can report; a failed reference cast would throw std::bad_cast.
        EXPECT_NE(dynamic_cast<engine::NullHapticsBackend*>(&engine::Haptics::Backend()), nullptr);
        EXPECT_EQ(engine::Display::Width(), engine::Renderer::k_defaultWidth);

        // One of each: a second world is refused and the first stays current.
        engine::PhysicsWorld& world = engine::PhysicsWorld::Instance();
        EXPECT_THROW(e.AddModule<engine::PhysicsWorld>(), std::logic_error);
        EXPECT_EQ(&engine::PhysicsWorld::Instance(), &world);

        // A collider left in a scene leaves the world with its scene, before the world goes.
        engine::Scene& scene = engine::SceneManager::CreateScene("Left");
        scene.CreateObject("Box").AddComponent<engine::BoxCollider2D>();
        // The count is already one before any step has run, so adding the component is enough to
        // register the collider with the world.
        EXPECT_EQ(engine::Physics2D::ColliderCount(), 1u);
        e.Step();
    }
    // The facades differ once the engine is gone: PhysicsWorld::Instance throws, while the others
    // here still answer, with false or None.
    EXPECT_FALSE(engine::Engine::Exists());
    EXPECT_THROW(engine::PhysicsWorld::Instance(), std::logic_error);
    EXPECT_FALSE(engine::Input::Installed());
    EXPECT_EQ(engine::Renderer::Mode(), engine::RenderMode::None);
    EXPECT_FALSE(engine::Audio::IsInitialized());
    EXPECT_FALSE(engine::Publisher::Exists());
}

TEST(EngineSetupTest, OptionsChooseTheBackends) {
    engine::EngineOptions options = engine::HeadlessOptions();
    options.offscreen = true;
    // Width and height differ, so a swap would show. The one size given here has to reach the
    // renderer, the input module and the display, which are checked separately below.
    options.screen = {64, 32};
    // A bank given here takes the place of the asset folder's groups: the click sound that the
    // headless engine above finds is absent with this empty one.
    options.soundBank = engine::SoundBank{};
    engine::NullHapticsBackend* made = nullptr;
    // The factory captures made by reference, so made has to be alive when CreateEngine calls it.
    options.haptics = [&made] {
        auto backend = std::make_unique<engine::NullHapticsBackend>();
        // The raw pointer is taken before the unique_ptr is returned. Ownership then passes to the
        // caller, and made only observes the backend.
        made = backend.get();
        return backend;
    };
    const std::unique_ptr<engine::Engine> owner = engine::CreateEngine(options);
    EXPECT_EQ(engine::Renderer::Mode(), engine::RenderMode::Offscreen);
    EXPECT_EQ(engine::Renderer::ScreenSize(), (engine::Vector2Int{64, 32}));
    EXPECT_EQ(engine::Input::ScreenSize(), (engine::Vector2Int{64, 32}));
    EXPECT_EQ(engine::Display::Height(), 32);
    EXPECT_FALSE(engine::Audio::HasSoundGroup("SFX_UI_Click"));
    // A null pointer would mean that the factory was never called. The address comparison after it
    // shows that the engine uses this very object and not another backend of the same type.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&engine::Haptics::Backend(), made);
}

}  // namespace
