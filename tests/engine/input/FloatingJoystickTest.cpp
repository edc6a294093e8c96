/*
 * Drives the floating joystick with scripted pointer events on a headless engine and checks, step
 * by step, whether it shows, where it is centred and which direction it reports. Events go from
 * the script into the input stage of the frame they name, and the checks read the joystick after
 * that step. Scripts are keyed on absolute frame numbers, so one step must run before a script can
 * be placed. A second fixture writes an object template into a temporary folder and loads it
 * through the asset code, which covers the reading of fields and its errors.
 */
#include "InputFixture.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/InputScript.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using engine::FloatingJoystick;
using engine::Input;
using engine::InputScript;
using engine::Vector2;
using orvane_test::InputFixture;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class FloatingJoystickTest : public InputFixture {
protected:
    // The base class has hooked the input stage and the members below are built before this body
    // runs, so the first step already includes the joystick.
    FloatingJoystickTest() {
        m_engine.Step();  // learn the frame number of the input stage
    }

    // Plays a script whose frames count from the next step (frame 0 = the next step's stage). Its
    // positions count rows from the top of the 720-pixel screen: row r is y = 719 - r below.
    void PlayFromNextStep(const std::string& relativeEvents) {
        // If the stage last saw frame 4, the base is 5 and an event at relative frame 2 is played
        // at frame 7.
        const int64_t base = m_stageFrame + 1;
        nlohmann::json events = nlohmann::json::parse(relativeEvents);
        for (auto& e : events) e["frame"] = e["frame"].get<int64_t>() + base;
        Input::PlayScript(InputScript::Parse(events.dump(), "joystick-test"));
    }

    // Must stay above m_joystick: members are initialised in the order of declaration, and the
    // joystick is added to this object.
    engine::SceneObject& m_object = m_scene.CreateObject("Joystick");
    FloatingJoystick& m_joystick = m_object.AddComponent<FloatingJoystick>();
};

TEST_F(FloatingJoystickTest, ScriptedDragSetsDirectionClampsAndReleases) {
    engine::Time::SetTimeScale(0.0f);  // the joystick still works in the pause
    PlayFromNextStep(R"([
        {"frame": 0, "pointer_down": [300, 519]},
        {"frame": 1, "pointer_move": [350, 519]},
        {"frame": 2, "pointer_move": [302, 518]},
        {"frame": 3, "pointer_move": [600, 119]},
        {"frame": 4, "pointer_up": [600, 119]}
    ])");

    // The press lands at row 519, which is y = 719 - 519 = 200, and the joystick centres itself
    // there. With the knob still on the centre there is no direction yet.
    m_engine.Step();
    EXPECT_TRUE(m_joystick.Shown());
    ExpectNear(m_joystick.Centre(), {300, 200});
    ExpectNear(m_joystick.Direction(), {0, 0});

    m_engine.Step();
    // The drag is 50 px and reads as 0.5, so full deflection takes 100 px.
    ExpectNear(m_joystick.Direction(), {0.5f, 0});
    ExpectNear(m_joystick.KnobPosition(), {350, 200});

    m_engine.Step();  // inside the dead zone
    // The pointer is at (302, 201), about 2.2 px from the centre, and such a small offset reads as
    // exactly zero.
    ExpectNear(m_joystick.Direction(), {0, 0});

    m_engine.Step();  // 500 px away along (3, 4): full deflection, knob held at the radius
    // The offset (300, 400) is 500 long, which gives (0.6, 0.8). The knob stops 100 px out, at
    // (300 + 60, 200 + 80), though the pointer is far beyond.
    ExpectNear(m_joystick.Direction(), {0.6f, 0.8f});
    ExpectNear(m_joystick.KnobPosition(), {360, 280});

    m_engine.Step();
    EXPECT_FALSE(m_joystick.Shown());
    ExpectNear(m_joystick.Direction(), {0, 0});
    EXPECT_TRUE(Input::ScriptFinished());
}

TEST_F(FloatingJoystickTest, IgnoresClaimedPressesAndPressesOutsideItsArea) {
    Input::SetPointerClaimer([](const engine::Pointer& p) { return p.Position.y > 600; });  // a UI bar on top
    m_joystick.SetArea(engine::Rect{0, 0, 640, 720});  // the left half
    // The first press is at y = 650, inside the area but claimed by the bar; the second is at x =
    // 900, right of the area. Only the last, at (100, 100), is free for the joystick.
    PlayFromNextStep(R"([
        {"frame": 0, "pointer_down": [100, 69]},
        {"frame": 1, "pointer_move": [200, 69]},
        {"frame": 2, "pointer_up": [200, 69]},
        {"frame": 3, "pointer_down": [900, 619]},
        {"frame": 4, "pointer_up": [900, 619]},
        {"frame": 5, "pointer_down": [100, 619]}
    ])");
    // These steps cover frames 0 to 4, including the move and release of the claimed press: a drag
    // refused at its start is not picked up halfway.
    for (int i = 0; i < 5; ++i) {
        m_engine.Step();
        EXPECT_FALSE(m_joystick.Shown()) << "step " << i;
    }
    m_engine.Step();
    EXPECT_TRUE(m_joystick.Shown());
}

TEST_F(FloatingJoystickTest, HidingWhileHeldLetsGoUntilTheNextPress) {
    PlayFromNextStep(R"([
        {"frame": 0, "pointer_down": [300, 419]},
        {"frame": 1, "pointer_move": [400, 419]},
        {"frame": 5, "pointer_up": [400, 419]},
        {"frame": 6, "pointer_down": [500, 219]}
    ])");
    m_engine.Step();
    m_engine.Step();
    ExpectNear(m_joystick.Direction(), {1, 0});

    // Takes effect at once, with no step in between, so the direction held a moment ago cannot
    // linger.
    m_object.SetActive(false);  // the pause hides the joystick with the button still held
    EXPECT_FALSE(m_joystick.Shown());
    ExpectNear(m_joystick.Direction(), {0, 0});
    m_engine.Step();
    m_object.SetActive(true);
    // Steps through frames 3, 4 and 5. The pointer is down in the first two, yet showing the
    // object again must not resume the old drag.
    for (int i = 0; i < 3; ++i) {  // still held, then released
        m_engine.Step();
        EXPECT_FALSE(m_joystick.Shown());
        ExpectNear(m_joystick.Direction(), {0, 0});
    }
    m_engine.Step();  // pressed anew, after the old press ended
    EXPECT_TRUE(m_joystick.Shown());
    ExpectNear(m_joystick.Centre(), {500, 500});
}

TEST_F(FloatingJoystickTest, RejectsASizeThatWouldDivideByZero) {
    EXPECT_THROW(m_joystick.SetHandleRadius(0.0f), std::invalid_argument);
    EXPECT_THROW(m_joystick.SetDeadZone(1.0f), std::invalid_argument);
    // A refused value leaves the earlier setting in place.
    EXPECT_FLOAT_EQ(m_joystick.HandleRadius(), FloatingJoystick::k_defaultHandleRadius);
}

// Editor-set fields, read through an object template.
class FloatingJoystickFieldsTest : public InputFixture {
protected:
    // The component type is registered before a template names it, and the folder is filled before
    // the assets are pointed at it.
    FloatingJoystickFieldsTest() {
        engine::ComponentRegistry::Register<FloatingJoystick>("FloatingJoystick");
        std::filesystem::create_directories(m_dir / "config");
        std::filesystem::create_directories(m_dir / "templates");
        std::filesystem::copy_file(std::filesystem::path(ORVANE_ASSET_DIR) / "config/layers.json", m_dir / "config/layers.json",
                                   std::filesystem::copy_options::overwrite_existing);
        engine::Assets::SetFolder(m_dir.string());
    }
    ~FloatingJoystickFieldsTest() override { std::filesystem::remove_all(m_dir); }

    FloatingJoystick& Instantiate(const std::string& fields) {
        // The fields are pasted in as they are, so they must be the text of a JSON object. The
        // stream is a temporary: it is flushed and closed at the end of this statement, before the
        // template is read back.
        std::ofstream(m_dir / "templates/joystick.json")
            << R"({"kind": "template", "name": "Joystick", "components": [{"type": "FloatingJoystick", "fields": )" << fields << "}]}";
        auto& object = engine::Assets::LoadTemplate("templates/joystick")->Instantiate(m_scene);
        return *object.GetComponent<FloatingJoystick>();
    }

    // One folder per test: CTest may run the tests of this file side by side.
    std::filesystem::path m_dir = std::filesystem::temp_directory_path() /
                                  (std::string("orvane-input-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                   "-" + std::to_string(::getpid()));
};

TEST_F(FloatingJoystickFieldsTest, ReadsRadiusDeadZoneAndArea) {
    // The area is listed as x, y, width, height.
    FloatingJoystick& j = Instantiate(R"({"handleRadius": 80, "deadZone": 0.1, "area": [0, 0, 640, 720]})");
    EXPECT_FLOAT_EQ(j.HandleRadius(), 80.0f);
    EXPECT_FLOAT_EQ(j.DeadZone(), 0.1f);
    ASSERT_TRUE(j.Area().has_value());
    EXPECT_FLOAT_EQ(j.Area()->width, 640.0f);
}

TEST_F(FloatingJoystickFieldsTest, BadFieldsNameTheFieldAndStopTheLoad) {
    // Each pair holds the faulty fields and the name that the error must mention. The last two are
    // an area with too few numbers and one with a negative height.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"handleRadius": 0})", "handleRadius"},
        {R"({"deadZone": 1.5})", "deadZone"},
        {R"({"area": [0, 0, 640]})", "area"},
        {R"({"area": [0, 0, 640, -1]})", "area"},
    };
    for (const auto& [fields, field] : cases) {
        engine::Assets::SetFolder(m_dir.string());  // empties the template cache
        try {
            Instantiate(fields);
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "loaded " << fields;
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("joystick.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
