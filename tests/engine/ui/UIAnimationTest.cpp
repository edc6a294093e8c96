// Interface elements animated by animator controllers and timeline property clips: a panel fades
// and slides in while the game is paused (time scale 0) on unscaled time and stands still on
// scaled time, every interface property reaches its start, half-way and end values, and bad clip
// fields stop the timeline's load naming the file and the field.

#include "UITestSupport.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/RenderComponents.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineComponents.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::SceneObject;

// Plays animator states and timelines on canvas elements and compares what the components then
// hold with values worked out for the start, the middle and the end. The fixture stops game time
// before each test, so a player moves only on unscaled time unless the test sets the scale back.
// Time is counted in engine steps of 1/60 s, which is why the checks sit between calls to Step
// with a number of frames. The parameterised tests take their input and expected values from small
// case structs.
constexpr float k_eps = 1e-3f;
constexpr int k_framesPerSecond = 60;  // UIFixture steps 1/60 s

// Shared by all the tests below: a paused game, empty asset caches, and helpers to run frames and
// build a canvas with a panel.
class UIAnimationTest : public UIFixture {
protected:
    // Runs before each test body, so the component types are registered before any template or
    // timeline that names them is loaded. With the caches cleared, a test loads its own assets and
    // not those left by the test before.
    void SetUp() override {
        engine::RegisterRenderComponents();
        engine::RegisterTimelineComponents();
        engine::AnimatorController::ClearCache();
        engine::TimelineAsset::ClearCache();
        engine::Time::SetTimeScale(0.0f);  // the game is paused
    }
    // The time scale is global and outlives the fixture; left at 0 it would stop game time for the
    // tests that run next in the same process.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // Advances unscaled time by frames / 60 seconds; game time advances by that much times the
    // time scale, so not at all while it is 0.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) m_engine.Step();
    }

    // A canvas at one unit per pixel holding a 300x200 "Panel" at (0, 100) from the screen's centre.
    SceneObject& MakePanelCanvas() {
        // The canvas is returned and not the panel, because the timeline player goes on the canvas
        // and finds its targets by name below it. The panel's centre is at (500, 500) on the 1000
        // x 800 screen.
        SceneObject& canvas = MakeCanvas();
        engine::RectTransform& panel = MakeElement(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200}, {0, 100});
        panel.GetObject().AddComponent<engine::CanvasGroup>();
        return canvas;
    }
};

// One clock to play on, and how far the panel gets with it while the game is paused.
struct ModeCase {
    const char* name;
    bool unscaled;
    float halfWay;  // the share of the move done after half a second of frames
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be printed
// as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

// Each test on this fixture runs once on unscaled and once on scaled time.
class PausedPanel : public UIAnimationTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PausedPanel, AnimatorFadesAndSlidesItInOnlyOnUnscaledTime) {
    const ModeCase& c = GetParam();
    SceneObject& root = engine::Assets::LoadTemplate("templates/sliding_panel")->Instantiate(m_scene);
    SceneObject& panel = *root.FindChild("Panel");
    auto& animator = *panel.GetComponent<engine::Animator>();
    // The template's animator already runs on unscaled time, so only the scaled case has to change
    // the mode, and it does so before the first step.
    if (!c.unscaled) animator.SetUpdateMode(engine::AnimatorUpdateMode::Normal);
    const auto& group = *panel.GetComponent<engine::CanvasGroup>();
    const auto& rect = *panel.GetComponent<engine::RectTransform>();

    // The animator took its first pose when the panel was made.
    EXPECT_EQ(animator.CurrentStateName(), "SlideIn");
    // Read before any step, so the values come from the pose alone and hold in both modes.
    EXPECT_NEAR(group.Alpha(), 0.0f, k_eps);
    EXPECT_NEAR(rect.AnchoredPosition().x, -400.0f, k_eps);
    EXPECT_NEAR(rect.AnchoredPosition().y, 100.0f, k_eps);

    Step(k_framesPerSecond / 2);
    // Confirms the pause: whatever moved during these frames didn't move on game time.
    EXPECT_EQ(engine::Time::DeltaTime(), 0.0f);
    EXPECT_NEAR(group.Alpha(), c.halfWay, k_eps);
    // Unscaled: -400 + 400 * 0.5 = -200. Scaled: the share is 0 and x stays at -400.
    EXPECT_NEAR(rect.AnchoredPosition().x, -400.0f + 400.0f * c.halfWay, k_eps);
    EXPECT_NEAR(rect.AnchoredPosition().y, 100.0f, k_eps);
    // The layout places it where the animation says: the screen is 1000 wide.
    EXPECT_NEAR(Centre(rect).x, 500.0f - 400.0f + 400.0f * c.halfWay, k_eps);

    // Makes 62 frames in all, just over the second that the slide takes, so the unscaled animator
    // has had time to go on to its next state.
    Step(k_framesPerSecond / 2 + 2);
    // The share of the move done at the end: 1 gives x = 0 and alpha 1, 0 gives x = -400 and alpha
    // 0, the first pose.
    const float end = c.unscaled ? 1.0f : 0.0f;
    EXPECT_NEAR(group.Alpha(), end, k_eps);
    EXPECT_NEAR(rect.AnchoredPosition().x, -400.0f * (1.0f - end), k_eps);
    EXPECT_EQ(animator.CurrentStateName(), c.unscaled ? "Shown" : "SlideIn");
    // Once shown, the panel keeps the place and alpha that its file gives it.
    Step(10);
    EXPECT_NEAR(group.Alpha(), end, k_eps);
    EXPECT_NEAR(rect.AnchoredPosition().x, -400.0f * (1.0f - end), k_eps);
}

// Same move and same expected values as with the animator, but the start pose appears only with
// the first step after Play, so every later check is one frame further on.
TEST_P(PausedPanel, TimelineFadesAndSlidesItInOnlyOnUnscaledTime) {
    const ModeCase& c = GetParam();
    SceneObject& canvas = MakePanelCanvas();
    SceneObject& panel = *canvas.FindChild("Panel");
    const auto& group = *panel.GetComponent<engine::CanvasGroup>();
    const auto& rect = *panel.GetComponent<engine::RectTransform>();
    auto& player = canvas.AddComponent<engine::TimelinePlayer>();
    player.SetAsset(engine::TimelineAsset::Load("timelines/panel_in"));
    player.SetUpdateMode(c.unscaled ? engine::TimelineUpdateMode::UnscaledGameTime : engine::TimelineUpdateMode::GameTime);
    player.Play();

    Step(1);  // the first frame after Play is evaluated at time 0
    EXPECT_NEAR(group.Alpha(), 0.0f, k_eps);
    EXPECT_NEAR(rect.AnchoredPosition().x, -400.0f, k_eps);
    EXPECT_NEAR(rect.AnchoredPosition().y, 100.0f, k_eps);

    // With the first frame spent at time 0, these 30 bring the timeline to exactly 0.5 s.
    Step(k_framesPerSecond / 2);
    EXPECT_NEAR(group.Alpha(), c.halfWay, k_eps);
    EXPECT_NEAR(rect.AnchoredPosition().x, -400.0f + 400.0f * c.halfWay, k_eps);
    EXPECT_NEAR(rect.AnchoredPosition().y, 100.0f, k_eps);
    EXPECT_NEAR(Centre(rect).x, 500.0f - 400.0f + 400.0f * c.halfWay, k_eps);

    // The last of the 62 frames is evaluated at 61/60 s, one frame past the end, which is what
    // lets the player stop.
    Step(k_framesPerSecond / 2 + 1);
    const float end = c.unscaled ? 1.0f : 0.0f;
    EXPECT_NEAR(group.Alpha(), end, k_eps);
    EXPECT_NEAR(rect.AnchoredPosition().x, -400.0f * (1.0f - end), k_eps);
    EXPECT_NEAR(rect.AnchoredPosition().y, 100.0f, k_eps);
    // On game time the player is still at time 0 and so hasn't finished: it keeps playing without
    // moving anything.
    EXPECT_EQ(player.State(), c.unscaled ? engine::TimelinePlayState::Stopped : engine::TimelinePlayState::Playing);
}

// The case name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores only.
INSTANTIATE_TEST_SUITE_P(TimeScaleZero, PausedPanel,
                         ::testing::Values(ModeCase{"Unscaled", true, 0.5f}, ModeCase{"Scaled", false, 0.0f}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// One interface property keyed from `from` to `to` over one second of an animator state (stepped
// for "active", which changes at the last key).
struct PropertyCase {
    // Used three times: as the track's property in the JSON, to choose the branch in Read, and as
    // the test's name. A new property needs a branch there as well.
    const char* property;
    // Empty means the element that carries the animator.
    const char* target;  // below "Element"
    // Pasted into the JSON without quotes, so it must be valid JSON as it stands: a number, an
    // array or true/false.
    const char* from;    // JSON key values
    const char* to;
    // Each list must have as many numbers as Read returns for the property, such as four for a
    // colour.
    std::vector<float> start, halfWay, end;  // what `read` gives
};

std::ostream& operator<<(std::ostream& os, const PropertyCase& c) { return os << c.property; }

// The element: a 100x100 image with a canvas group at (10, 20), and a "Label" text inside it.
std::vector<float> Read(const SceneObject& element, const std::string& property) {
    // Looked up for every property, so the element always needs this child. It must also be found
    // while inactive, as it is at the end of the "active" case.
    const SceneObject& label = *element.FindChild("Label");
    const auto color = [](engine::Color c) { return std::vector<float>{c.r, c.g, c.b, c.a}; };
    const auto vec = [](engine::Vector2 v) { return std::vector<float>{v.x, v.y}; };
    const auto& rect = *element.GetComponent<engine::RectTransform>();
    if (property == "imageColor") return color(element.GetComponent<engine::Image>()->GetColor());
    if (property == "imageAlpha") return {element.GetComponent<engine::Image>()->GetColor().a};
    if (property == "textColor") return color(label.GetComponent<engine::Text>()->GetColor());
    if (property == "textAlpha") return {label.GetComponent<engine::Text>()->GetColor().a};
    if (property == "groupAlpha") return {element.GetComponent<engine::CanvasGroup>()->Alpha()};
    // The offset has no value of its own to read; it shows only in the position it is added to.
    if (property == "anchoredPosition" || property == "anchoredOffset") return vec(rect.AnchoredPosition());
    if (property == "sizeDelta") return vec(rect.SizeDelta());
    if (property == "scale") return vec(element.GetTransform().LocalScale().XY());
    // The flag becomes 1 or 0 so that it goes through the same comparison as the numbers.
    if (property == "active") return {label.ActiveSelf() ? 1.0f : 0.0f};
    // Records the failure and returns nothing, so the size check in the caller then stops the
    // comparison too.
    ADD_FAILURE() << "no reader for " << property;
    return {};
}

class InterfaceProperty : public UIAnimationTest, public ::testing::WithParamInterface<PropertyCase> {};

// Builds a one-state controller around the case's property, plays it for a second of unscaled time
// and reads the property back at three moments.
TEST_P(InterfaceProperty, AnimatorDrivesItFromStartToEnd) {
    const PropertyCase& c = GetParam();
    SceneObject& canvas = MakeCanvas();
    engine::RectTransform& rect = MakeElement(canvas, "Element", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {10, 20});
    SceneObject& element = rect.GetObject();
    element.AddComponent<engine::Image>().SetColor({1, 1, 1, 1});
    element.AddComponent<engine::CanvasGroup>();
    MakeElement(element, "Label", {0, 0}, {1, 1}, {0, 0}).GetObject().AddComponent<engine::Text>().SetText("Go");

    // The string goes through fmt, where a doubled brace is a literal one. Only the four single
    // pairs are filled in, in the order target, property, from, to.
    const std::string json = fmt::format(R"({{ "kind": "animator", "states": [ {{ "name": "Go", "duration": 1,
        "tracks": [ {{ "target": "{}", "property": "{}", "keys": [ {{ "time": 0, "value": {} }}, {{ "time": 1, "value": {} }} ] }} ] }} ] }})",
                                         c.target, c.property, c.from, c.to);
    auto& animator = element.AddComponent<engine::Animator>();
    // The fixture has paused the game, so on game time the animator would stay at its first key.
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator.SetController(engine::AnimatorController::Parse(nlohmann::ordered_json::parse(json), "go.json"));
    ASSERT_TRUE(animator.Play("Go"));

    // A failed ASSERT in here leaves only the lambda, not the test: it guards the indexing below,
    // and the later checks still run.
    const auto expect = [&](const std::vector<float>& want, const char* when) {
        const std::vector<float> got = Read(element, c.property);
        ASSERT_EQ(got.size(), want.size()) << when;
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], k_eps) << when << " [" << i << "]";
    };
    // No frame has run yet, so the first key must already have been applied when Play returned.
    expect(c.start, "at the start");
    Step(k_framesPerSecond / 2);
    expect(c.halfWay, "half way");
    Step(k_framesPerSecond / 2 + 6);  // past the end: held there
    expect(c.end, "at the end");
}

// Half-way values are the midpoint of the two keys, number by number: for imageAlpha (1 + 0.2) / 2
// = 0.6, for sizeDelta (100 + 300) / 2 = 200 and (100 + 50) / 2 = 75. "active" can't be mixed, so
// it still reads 1 there.
INSTANTIATE_TEST_SUITE_P(
    Interface, InterfaceProperty,
    ::testing::Values(
        PropertyCase{"imageColor", "", "[1, 0, 0, 1]", "[0, 0, 1, 0]", {1, 0, 0, 1}, {0.5f, 0, 0.5f, 0.5f}, {0, 0, 1, 0}},
        PropertyCase{"imageAlpha", "", "1", "0.2", {1}, {0.6f}, {0.2f}},
        PropertyCase{"textColor", "Label", "[0, 1, 0, 0]", "[1, 1, 1, 1]", {0, 1, 0, 0}, {0.5f, 1, 0.5f, 0.5f}, {1, 1, 1, 1}},
        PropertyCase{"textAlpha", "Label", "0", "1", {0}, {0.5f}, {1}},
        PropertyCase{"groupAlpha", "", "1", "0", {1}, {0.5f}, {0}},
        PropertyCase{"anchoredPosition", "", "[0, -300]", "[200, 100]", {0, -300}, {100, -100}, {200, 100}},
        // Added to where the element stood, (10, 20).
        PropertyCase{"anchoredOffset", "", "[0, 0]", "[100, -50]", {10, 20}, {60, -5}, {110, -30}},
        PropertyCase{"sizeDelta", "", "[100, 100]", "[300, 50]", {100, 100}, {200, 75}, {300, 50}},
        PropertyCase{"scale", "", "[0, 0]", "[2, 1]", {0, 0}, {1, 0.5f}, {2, 1}},
        PropertyCase{"active", "Label", "true", "false", {1}, {1}, {0}}),
    [](const ::testing::TestParamInfo<PropertyCase>& info) { return std::string(info.param.property); });

// Scaling must reach both the box on the screen and the hit test, although the rect's own size
// stays 100 x 100.
TEST_F(UIAnimationTest, AScaledElementIsDrawnAndHitAtItsScaledSize) {
    SceneObject& canvas = MakeCanvas();
    engine::RectTransform& rect = MakeElement(canvas, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    rect.GetObject().AddComponent<engine::Image>();
    const std::string json = R"({ "kind": "animator", "states": [ { "name": "Pop", "duration": 1,
        "tracks": [ { "property": "scale", "keys": [ { "time": 0, "value": [1, 1] }, { "time": 1, "value": [2, 2] } ] } ] } ] })";
    auto& animator = rect.GetObject().AddComponent<engine::Animator>();
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator.SetController(engine::AnimatorController::Parse(nlohmann::ordered_json::parse(json), "pop.json"));
    Step(k_framesPerSecond / 2);  // 1.5 times its size (its first frame binds and advances)
    const Box box = ScreenBox(rect);
    // One frame changes the width by 100 / 60, about 1.7 pixels, so a tolerance of 1 still notices
    // an animation that is a frame early or late.
    EXPECT_NEAR(box.width, 150.0f, 1.0f);
    EXPECT_NEAR(box.height, 150.0f, 1.0f);
    // At 1.5 times its size the card reaches 75 pixels from its centre: 70 is inside and 80
    // outside. Unscaled it would reach only 50, and 70 would miss.
    EXPECT_TRUE(rect.ContainsScreenPoint({500 + 70, 400}));
    EXPECT_FALSE(rect.ContainsScreenPoint({500 + 80, 400}));
}

TEST_F(UIAnimationTest, AClipCurveShapesTheMoveAndShorterClipsFinishFirst) {
    SceneObject& canvas = MakePanelCanvas();
    SceneObject& panel = *canvas.FindChild("Panel");
    const auto& group = *panel.GetComponent<engine::CanvasGroup>();
    const auto& rect = *panel.GetComponent<engine::RectTransform>();
    auto& player = canvas.AddComponent<engine::TimelinePlayer>();
    player.SetAsset(engine::TimelineAsset::Load("timelines/eased_slide"));
    player.Play();
    // Set before the first step, as the fixture left the scale at 0 and this test doesn't choose
    // an update mode for the player.
    engine::Time::SetTimeScale(1.0f);  // game time, running

    // The extra frame is the one evaluated at time 0, so the check falls at 0.5 s. There the curve
    // gives 2 * 0.5 - 0.25 = 0.75, which leaves a quarter of the 400 pixels: y = 200.
    Step(1 + k_framesPerSecond / 2);
    // The curve 2t - t^2 is three quarters of the way at half time; the 0.4 s fade is done.
    EXPECT_NEAR(rect.AnchoredPosition().y, 100.0f + 400.0f * 0.25f, k_eps);
    EXPECT_NEAR(group.Alpha(), 1.0f, k_eps);
    Step(k_framesPerSecond / 2 + 1);
    EXPECT_NEAR(rect.AnchoredPosition().y, 100.0f, k_eps);
    EXPECT_NEAR(rect.AnchoredPosition().x, 0.0f, k_eps);
}

// Two clips can't be bound, one for want of its object and one because the object has no component
// for the property. Each costs one error and neither keeps the remaining clip from moving the
// panel.
TEST_F(UIAnimationTest, AClipWithoutItsTargetIsReportedOnceAndTheOthersPlay) {
    SceneObject& canvas = MakePanelCanvas();
    const auto& rect = *canvas.FindChild("Panel")->GetComponent<engine::RectTransform>();
    auto& player = canvas.AddComponent<engine::TimelinePlayer>();
    player.SetAsset(engine::TimelineAsset::Load("timelines/missing_target"));
    player.SetUpdateMode(engine::TimelineUpdateMode::UnscaledGameTime);
    player.SetWrapMode(engine::TimelineWrapMode::Loop);
    // Started after the load and just before Play, so the count covers only what playing reports.
    engine::LogCapture log;
    player.Play();
    Step(k_framesPerSecond / 2 + 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no object 'Nowhere' below 'Canvas'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "object 'Panel' has nothing that 'textAlpha' can drive"));
    EXPECT_NEAR(rect.AnchoredPosition().x, 25.0f, k_eps);
    EXPECT_NEAR(rect.AnchoredPosition().y, 50.0f, k_eps);
    // The next laps replay the same move from the same start and report nothing new.
    Step(k_framesPerSecond * 2);
    // The count is unchanged after two more seconds of looping, so a failed binding isn't reported
    // again on each lap or frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    // 120 frames are two whole laps, so the panel is again about half way; the tolerance is wider
    // than in the first lap.
    EXPECT_NEAR(rect.AnchoredPosition().x, 25.0f, 0.5f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 50.0f, 1.0f);
}

// The message joins the field's path and the start of the fault, and only has to occur somewhere
// in the error's text.
struct BadClip {
    const char* file;
    const char* message;
};

void PrintTo(const BadClip& c, std::ostream* os) { *os << c.file; }

// One bad file per run, so a file that loads by mistake doesn't hide the result of the others.
class BadPropertyClip : public UIAnimationTest, public ::testing::WithParamInterface<BadClip> {};

TEST_P(BadPropertyClip, StopsTheLoadNamingTheFileAndField) {
    const BadClip& c = GetParam();
    try {
        engine::TimelineAsset::Load(std::string("timelines/") + c.file);
        // Reached only if the load accepted the file. Any exception other than AssetError isn't
        // caught here and fails the test as well.
        FAIL() << "loaded";
    } catch (const engine::AssetError& e) {
        // Checks the complete text and not the separate parts of the error, so the file and the
        // field must both appear in what gets printed.
        EXPECT_NE(std::string(e.what()).find(std::string(c.file) + ".json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

// The file names double as test names, so they too are limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadPropertyClip,
    ::testing::Values(BadClip{"bad_property", "tracks[0].clips[0].fields.property: unknown property 'groupAlfa'"},
                      BadClip{"bad_count", "tracks[0].clips[0].fields.to: expected an array of 2 numbers, got 3"},
                      BadClip{"bad_from", "tracks[0].clips[0].fields.from: only number properties"},
                      BadClip{"bad_to", "tracks[0].clips[0].fields.to: missing required field"}),
    [](const ::testing::TestParamInfo<BadClip>& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace ui_test
