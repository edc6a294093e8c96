/*
 * Checks input scripts from both ends: bad files must be refused with a message that points at the
 * fault, and good scripts must act in the frames they name. The bad texts are written to a
 * temporary file first, so that the message can be searched for the path as well. The playback
 * tests step a headless engine once to learn the current frame number, build a script relative to
 * it, then step and read the input state after each frame.
 */
#include "InputFixture.h"

#include "engine/input/InputScript.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace {

using engine::Input;
using engine::InputScript;
using engine::InputScriptError;
using engine::Key;
using orvane_test::InputFixture;

// The pointers are not copies of the text. They refer to literals or to the namespace-level
// strings below, which live as long as the program.
struct BadScript {
    const char* name;
    const char* text;
    const char* expected;  // a fragment of the message, after the file name
};

void PrintTo(const BadScript& c, std::ostream* os) { *os << c.name; }

// 257 and 256 levels of arrays; brackets inside a string do not count.
const std::string k_tooDeep = std::string(257, '[') + std::string(257, ']');
// Were the four quoted brackets counted, the depth would be 260 and the text would be refused for
// its nesting. Instead it passes that check and fails later, because event 0 is not an object.
const std::string k_atTheLimit = std::string(256, '[') + R"("[[[[")" + std::string(256, ']');

class BadInputScriptTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadInputScriptTest, ErrorNamesFileEventAndField) {
    const BadScript& c = GetParam();
    const testsupport::TempFolder folder;
    const auto path = folder / "script.json";
    testsupport::TempFolder::Write(path, c.text);
    try {
        InputScript::LoadFile(path.string());
        // FAIL records the failure and returns; it does not throw, so the handler below cannot
        // swallow it.
        FAIL() << "loaded a bad script";
    } catch (const InputScriptError& e) {
        const std::string message = e.what();
        // The path and the fragment are searched for separately, so the wording between them is
        // free to change.
        EXPECT_NE(message.find(path.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

// Events are counted from 0, so a fault in the second one is reported as event 1. The range of
// "move" is checked per component: [2, 0] is refused, while [1, 1] is allowed though it is longer
// than 1. The two nesting cases sit on either side of the limit, at 257 and 256 levels.
INSTANTIATE_TEST_SUITE_P(Cases, BadInputScriptTest, ::testing::Values(
    BadScript{"NotJson", R"([{"frame": 1,)", "not valid JSON"},
    BadScript{"NotAList", R"({"frame": 1, "key": "W"})", "expected a JSON array of events"},
    BadScript{"NotAnObject", R"([{"frame": 1, "key": "W"}, 7])", "event 1: expected an object"},
    BadScript{"NoFrame", R"([{"move": [1, 0]}])", "event 0, field \"frame\": missing"},
    BadScript{"NegativeFrame", R"([{"frame": 1, "key": "W"}, {"frame": -2, "key": "W"}])", "event 1, field \"frame\": expected a frame number of 0 or more"},
    BadScript{"FractionalFrame", R"([{"frame": 1.5, "key": "W"}])", "event 0, field \"frame\": expected a whole number"},
    BadScript{"ShortVector", R"([{"frame": 1, "pointer_down": [10]}])", "event 0, field \"pointer_down\": expected [x, y]"},
    BadScript{"MoveTooLong", R"([{"frame": 1, "move": [2, 0]}])", "event 0, field \"move\": each component must be within [-1, 1]"},
    BadScript{"UnknownKey", R"([{"frame": 1, "key": "Esc"}])", "event 0, field \"key\": unknown key \"Esc\""},
    BadScript{"KeyNotAString", R"([{"frame": 1, "key_down": 4}])", "event 0, field \"key_down\": expected a key name"},
    BadScript{"UnknownField", R"([{"frame": 1, "jump": true}])", "event 0, field \"jump\": unknown field"},
    BadScript{"TwoActions", R"([{"frame": 1, "move": [1, 0], "key": "W"}])", "an event holds one action"},
    BadScript{"NoAction", R"([{"frame": 1}])", "event 0: no action field"},
    BadScript{"NumberBeyondADouble", R"([{"frame": 1, "pointer_down": [1e400, 0]}])", "not valid JSON: number overflow parsing '1e400'"},
    BadScript{"KeyGivenTwice", R"([{"frame": 1, "frame": 2, "key": "W"}])", "key \"frame\": this key is given more than once in an object"},
    BadScript{"NestedTooDeep", k_tooDeep.c_str(), "nested deeper than 256 levels"},
    BadScript{"NestedAtTheLimit", k_atTheLimit.c_str(), "event 0: expected an object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputScriptFileTest, MissingFileIsNamed) {
    EXPECT_THROW(
        {
            try {
                InputScript::LoadFile("/nonexistent/orvane/script.json");
            } catch (const InputScriptError& e) {
                EXPECT_NE(std::string(e.what()).find("/nonexistent/orvane/script.json: cannot open"), std::string::npos) << e.what();
                // Passes the exception on to EXPECT_THROW, which would otherwise see none and
                // fail. The inner handler is there only to read the message.
                throw;
            }
        },
        InputScriptError);
}

class InputScriptPlayTest : public InputFixture {};

TEST_F(InputScriptPlayTest, EventsApplyAtTheStageOfTheirFrame) {
    m_engine.Step();
    const int64_t f = m_stageFrame + 1;  // the next step's stage
    // Doubled braces are how fmt writes a literal brace, while {0}, {1} and {2} become the three
    // frames f, f + 1 and f + 2.
    Input::PlayScript(InputScript::Parse(fmt::format(R"([
        {{"frame": {0}, "key": "Escape"}},
        {{"frame": {0}, "move": [1, 1]}},
        {{"frame": {1}, "key_down": "Space"}},
        {{"frame": {2}, "move": [0, 0]}},
        {{"frame": {2}, "key_up": "Space"}}
    ])", f, f + 1, f + 2), "play-test"));

    m_engine.Step();
    // Confirms that the step ran the intended frame, since the checks after it depend on that.
    EXPECT_EQ(m_stageFrame, f);
    EXPECT_TRUE(Input::KeyPressedThisFrame(Key::Escape));
    // The scripted stick (1, 1) is about 1.414 long and is brought back to length 1, which leaves
    // 0.7071 on each axis.
    const float d = std::sqrt(0.5f);
    EXPECT_NEAR(Input::MoveAction().ReadValue().x, d, 1e-5f);
    EXPECT_NEAR(Input::MoveAction().ReadValue().y, d, 1e-5f);

    m_engine.Step();  // the tap goes up one frame later; the scripted stick holds
    // "key" presses and releases by itself, whereas "key_down" holds until a "key_up" arrives, as
    // Space does here.
    EXPECT_TRUE(Input::KeyReleasedThisFrame(Key::Escape));
    EXPECT_FALSE(Input::KeyHeld(Key::Escape));
    EXPECT_TRUE(Input::KeyPressedThisFrame(Key::Space));
    EXPECT_NEAR(Input::MoveAction().ReadValue().x, d, 1e-5f);

    m_engine.Step();
    EXPECT_TRUE(Input::KeyReleasedThisFrame(Key::Space));
    EXPECT_EQ(Input::MoveAction().ReadValue(), engine::Vector2(0, 0));
    EXPECT_TRUE(Input::ScriptFinished());
}

TEST_F(InputScriptPlayTest, PointerPositionsArePixelsFromTheTopLeftAsInAScreenshot) {
    Input::SetScreenSize({640, 360});
    m_engine.Step();
    const int64_t f = m_stageFrame + 1;
    Input::PlayScript(InputScript::Parse(fmt::format(R"([
        {{"frame": {0}, "pointer_down": [10, 0]}},
        {{"frame": {1}, "pointer_move": [20, 359]}},
        {{"frame": {2}, "pointer_up": [30, 100]}}
    ])", f, f + 1, f + 2), "pointer-test"));

    // The input layer counts from the lower-left, y up, as the window's mouse arrives.
    m_engine.Step();
    ASSERT_EQ(Input::Pointers().size(), 1u);
    // With 360 rows, y is 359 minus the row: row 0 becomes 359, row 359 becomes 0 and row 100
    // becomes 259.
    EXPECT_EQ(Input::Pointers()[0].Position, engine::Vector2(10, 359));
    m_engine.Step();
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_EQ(Input::Pointers()[0].Position, engine::Vector2(20, 0));
    m_engine.Step();
    // A pointer is still listed in the frame of its release, so that readers can see where it was
    // let go.
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_TRUE(Input::Pointers()[0].ReleasedThisFrame);
    EXPECT_EQ(Input::Pointers()[0].Position, engine::Vector2(30, 259));
}

TEST_F(InputScriptPlayTest, OverdueEventsApplyAtTheNextStage) {
    // Moves the engine past the frame that the script names. Matching the number exactly would
    // lose the event; one that is overdue is applied at the next chance.
    for (int i = 0; i < 3; ++i) m_engine.Step();
    Input::PlayScript(InputScript::Parse(R"([{"frame": 0, "key_down": "W"}])", "late"));
    m_engine.Step();
    EXPECT_TRUE(Input::KeyPressedThisFrame(Key::W));
}

}  // namespace
