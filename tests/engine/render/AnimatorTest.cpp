// Animator state machines stepped frame by frame on the headless engine: triggers, exit times, bool
// and float conditions, the unscaled mode while paused, animation events, and bad controller files.

#include "support/BadAssetFile.h"
#include "RenderFixture.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Time.h"
#include "engine/render/AnimationEvents.h"
#include "engine/render/Animator.h"
#include "support/ParamNames.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>

namespace rendertest {
namespace {

// Most tests of this fixture drive this controller. Its times are multiples of 0.1 s, which is how
// far the expected values show one frame to advance, so whole frames land on keys, events and
// state ends. Shake leaves by exit time alone, Open and Walk leave when their parameter changes
// back, and Explode has no transition of its own, so it stays until a trigger on an "Any"
// transition moves it.
const char* const k_controller = R"({
  "kind": "animator",
  "parameters": [ { "name": "t_shake", "type": "trigger" }, { "name": "t_explose", "type": "trigger" },
                  { "name": "b_open", "type": "bool" }, { "name": "Velocity", "type": "float" } ],
  "defaultState": "Idle",
  "states": [
    { "name": "Idle", "duration": 1, "loop": true },
    { "name": "Shake", "duration": 0.3,
      "tracks": [ { "target": "Body", "property": "offset",
                    "keys": [ { "time": 0, "value": [0, 0] }, { "time": 0.1, "value": [0.2, 0] }, { "time": 0.2, "value": [-0.2, 0] } ] } ] },
    { "name": "Open", "duration": 1, "loop": true },
    { "name": "Walk", "duration": 1, "loop": true },
    { "name": "Explode", "duration": 0.5,
      "tracks": [ { "target": "Body", "property": "scale", "keys": [ { "time": 0, "value": [1, 1] }, { "time": 0.5, "value": [2, 2] } ] } ],
      "events": [ { "time": 0.2, "function": "Notify_Boom", "string": "wreck" } ] }
  ],
  "transitions": [
    { "from": "Any", "to": "Explode", "conditions": [ { "parameter": "t_explose" } ], "canTransitionToSelf": false },
    { "from": "Any", "to": "Shake", "conditions": [ { "parameter": "t_shake" } ] },
    { "from": "Shake", "to": "Idle", "exitTime": 1 },
    { "from": "Idle", "to": "Open", "conditions": [ { "parameter": "b_open", "is": true } ] },
    { "from": "Open", "to": "Idle", "conditions": [ { "parameter": "b_open", "is": false } ] },
    { "from": "Idle", "to": "Walk", "conditions": [ { "parameter": "Velocity", "greater": 0.5 } ] },
    { "from": "Walk", "to": "Idle", "conditions": [ { "parameter": "Velocity", "less": 0.5 } ] }
  ]
})";

// Target of the animation event in Explode. It keeps what it was called with, so a test can check
// both the arguments and the number of calls.
class Receiver : public engine::Component {
public:
    // One entry per call, as function name, colon, string parameter: the event in Explode gives
    // "Notify_Boom:wreck".
    std::vector<std::string> calls;
    void Boom(const engine::AnimationEvent& e) { calls.push_back(e.function + ":" + e.stringParameter); }
};

// Builds an "Elevator" object with the animator and the receiver on it and a child "Body", the
// name that the controller's tracks use as their target.
class AnimatorTest : public RenderFixture {
protected:
    void SetUp() override {
        // The controller names its event function only as text; this ties that text to the member
        // function to run on a Receiver.
        engine::AnimationEvents::Register<Receiver>("Notify_Boom", &Receiver::Boom);
        engine::SceneObject& root = scene.CreateObject("Elevator");
        body = &root.CreateChild("Body");
        // A rest position other than zero tells an offset track from one that overwrites the
        // position: an offset of 0.2 must give x = 1.2, not 0.2.
        body->GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
        receiver = &root.AddComponent<Receiver>();
        animator = &root.AddComponent<engine::Animator>();
        // The text goes through the JSON parser and then the controller reader; "test.json" is
        // just the name for error messages, no such file is opened here.
        animator->SetController(engine::AnimatorController::Parse(nlohmann::ordered_json::parse(k_controller), "test.json"));
    }
    void TearDown() override {
        // The time scale is set through a static call and not through this fixture's engine, so a
        // test that pauses the game must not leave 0 behind for the next one. TearDown also runs
        // after a failed ASSERT, which a reset at the end of the test body would miss.
        engine::Time::SetTimeScale(1.0f);
        RenderFixture::TearDown();
    }
    // Runs whole engine frames, so transitions, poses and events are checked as the engine's own
    // update produces them. The expected times below amount to 0.1 s a frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step();
    }

    // Plain pointers to what SetUp created in the scene; the fixture never deletes them.
    engine::SceneObject* body = nullptr;
    Receiver* receiver = nullptr;
    engine::Animator* animator = nullptr;
};

// Shake lasts 0.3 s. The first frame enters it at time 0, the next two show the poses at 0.1 and
// 0.2, and the fourth reaches 0.3 and leaves. The exit time of 1 is therefore a fraction of the
// duration, not seconds: read as seconds it would keep Shake playing here.
TEST_F(AnimatorTest, TriggerEntersItsStateOnceAndExitTimeLeavesIt) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetTrigger("t_shake");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Shake");
    EXPECT_FALSE(animator->IsTriggerSet("t_shake"));  // consumed
    Step();
    // State time 0.1 is exactly the second key, offset 0.2, so x = 1.0 + 0.2.
    EXPECT_NEAR(body->GetTransform().LocalPosition().x, 1.2f, 1e-4f);  // offset from the rest position
    Step();
    // State time 0.2 is the third key, offset -0.2. It is added to the rest position, not to the
    // previous pose, which would give 1.0 instead of 0.8.
    EXPECT_NEAR(body->GetTransform().LocalPosition().x, 0.8f, 1e-4f);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // Idle has no tracks, so nothing in it would write the position; the animator itself has to
    // undo the last offset of -0.2.
    EXPECT_NEAR(body->GetTransform().LocalPosition().x, 1.0f, 1e-4f);  // back to rest on leaving
}

// Each change of a parameter is followed by a single frame, so a switch must take effect in the
// very next update. Unlike a trigger, a bool or float keeps its value after a transition, and the
// way back needs its own opposite condition.
TEST_F(AnimatorTest, BoolAndFloatConditionsSwitchBothWays) {
    animator->SetBool("b_open", true);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    animator->SetBool("b_open", false);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // 1.0 lies above the threshold of 0.5 that leads to Walk, and the later 0.0 lies below the
    // same threshold for the way back.
    animator->SetFloat("Velocity", 1.0f);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    animator->SetFloat("Velocity", 0.0f);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

// Runs Explode first with the clock stopped, then on unscaled time. The event at 0.2 s serves as a
// second witness beside the state time: it must stay silent while paused and come exactly once
// afterwards.
TEST_F(AnimatorTest, UnscaledModeAdvancesWhileTheGameIsPausedAndRaisesEvents) {
    engine::Time::SetTimeScale(0.0f);
    animator->SetTrigger("t_explose");
    // The transition has to happen even in a paused frame: conditions are evaluated although no
    // scaled time passes.
    Step();
    ASSERT_EQ(animator->CurrentStateName(), "Explode");
    // With running time three frames would add 0.3 s and pass the event at 0.2, so both checks
    // below would fail.
    Step(3);
    EXPECT_FLOAT_EQ(animator->CurrentStateTime(), 0.0f);  // scaled time stands still
    EXPECT_TRUE(receiver->calls.empty());

    // Switching the mode in the middle of a state keeps the state and its time; the count goes on
    // from 0.
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    // Two frames of 0.1 s end right on the event's time, so an event counts as reached when the
    // state time equals it, not only once it is passed.
    Step(2);
    EXPECT_NEAR(animator->CurrentStateTime(), 0.2f, 1e-5f);
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Notify_Boom:wreck"});
    // Brings the total to 0.7 s, beyond the duration of 0.5. Explode does not loop, so the scale
    // stays at its last key and the event is not raised again.
    Step(5);
    EXPECT_NEAR(body->GetTransform().LocalScale().x, 2.0f, 1e-5f);  // the pose holds at the end
    EXPECT_EQ(receiver->calls.size(), 1u);

    // Not re-entered while it plays: the trigger waits.
    animator->SetTrigger("t_explose");
    // The transition to Explode sets "canTransitionToSelf" to false, so it cannot fire here. A
    // trigger is consumed by the transition that uses it, and so this one stays set.
    Step();
    EXPECT_TRUE(animator->IsTriggerSet("t_explose"));
}

// Without a controller there is no parameter list to check names against and no transition to
// consume a trigger. Both values must survive a frame, so that game code can be tested by what it
// set on its animator.
TEST_F(RenderFixture, AnimatorWithoutControllerKeepsParametersForTests) {
    auto& a = scene.CreateObject("Portal").AddComponent<engine::Animator>();
    a.SetBool("b_open", true);
    a.SetTrigger("t_bump");
    engine.Step();
    EXPECT_TRUE(a.GetBool("b_open"));
    EXPECT_TRUE(a.IsTriggerSet("t_bump"));
    EXPECT_EQ(a.CurrentStateName(), "");
}

// A controller text with one fault, and the JSON path the error has to report for it.
struct BadController {
    const char* json;
    const char* field;
};

// GoogleTest finds this by argument-dependent lookup and shows the path in its messages; without
// it, it would print the struct's raw bytes.
void PrintTo(const BadController& c, std::ostream* os) { *os << c.field; }

class BadControllerTest : public ::testing::TestWithParam<BadController> {};

// The JSON of each case must be well formed, as a syntax error would throw the JSON library's own
// exception and bypass the handler below. FAIL is reached only if the reader accepts the
// controller.
TEST_P(BadControllerTest, NamesTheFaultyField) {
    try {
        engine::AnimatorController::Parse(nlohmann::ordered_json::parse(GetParam().json), "bad.json");
        FAIL() << "accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.File(), "bad.json");
        EXPECT_EQ(e.Field(), GetParam().field) << e.what();
    }
}

// Covers faults of meaning as well as of form: a target state or parameter that is not declared,
// an "Any" transition with neither condition nor exit time, and one number where a scale needs
// two. The test name is made from the path, whose dots and brackets a test name may not contain,
// and names must be unique, so a new case needs a path of its own.
INSTANTIATE_TEST_SUITE_P(
    Files, BadControllerTest,
    ::testing::Values(
        BadController{R"({"states": []})", "states"},
        BadController{R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})", "transitions[0].to"},
        BadController{R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "t_x"}]}]})",
                      "transitions[0].conditions[0].parameter"},
        BadController{R"({"states": [{"name": "A"}], "transitions": [{"from": "Any", "to": "A"}]})", "transitions[0]"},
        BadController{R"({"states": [{"name": "A", "tracks": [{"property": "wobble", "keys": [{"time": 0, "value": 1}]}]}]})",
                      "states[0].tracks[0].property"},
        BadController{R"({"states": [{"name": "A", "tracks": [{"property": "scale", "keys": [{"time": 0, "value": 1}]}]}]})",
                      "states[0].tracks[0].keys[0].value"},
        BadController{R"({"states": [{"name": "A", "duraton": 1}]})", "states[0].duraton"}),
    [](const ::testing::TestParamInfo<BadController>& info) { return testsupport::TestName(info.param.field); });

// The controller reader keeps the asset files' rules: finite numbers that fit their type, the
// value types of each field, no unknown field, every required field; each refusal names the file,
// the JSON path and the fault.
using BadControllerFile = testsupport::BadAssetFile;

// Parameterised on its own, not on the render fixture, because only the reader is under test; the
// test body creates the engine it needs.
class BadControllerFileTest : public ::testing::TestWithParam<BadControllerFile> {};

TEST_P(BadControllerFileTest, IsRefusedNamingFileFieldAndFault) {
    const BadControllerFile& c = GetParam();
    const auto owner = engine::CreateEngine(engine::HeadlessOptions());  // sprite values load sheets
    // Both parsing steps run inside the callable, while the engine above is still alive.
    testsupport::ExpectRefused([&] { engine::AnimatorController::Parse(nlohmann::ordered_json::parse(c.json), "anim.json"); }, "anim.json", c);
}

// 1e39 is a valid double but beyond the largest float, about 3.4e38, so it gets through the JSON
// parser and must be stopped by the reader; the negative exit time tries the other end of the
// range. Paths go down to the faulty element, as in value[1] for the second number of a pair.
// Labels are used as test names unchanged, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BadControllerFileTest,
    ::testing::Values(
        BadControllerFile{"HugeDuration", R"({"states": [{"name": "A", "duration": 1e39}]})", "states[0].duration",
                          "out of range for a float"},
        BadControllerFile{"HugeExitTime", R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "exitTime": -1e39}]})",
                          "transitions[0].exitTime", "out of range for a float"},
        BadControllerFile{"HugeKeyNumber",
                          R"({"states": [{"name": "A", "tracks": [{"property": "scale", "keys": [{"time": 0, "value": [1, 1e39]}]}]}]})",
                          "states[0].tracks[0].keys[0].value[1]", "out of range for a float"},
        BadControllerFile{"HugeThreshold",
                          R"({"parameters": [{"name": "v", "type": "float"}], "states": [{"name": "A"}],
                              "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "v", "greater": 1e39}]}]})",
                          "transitions[0].conditions[0].greater", "out of range for a float"},
        BadControllerFile{"TextSpeed", R"({"states": [{"name": "A", "speed": "fast"}]})", "states[0].speed",
                          "expected a number, got \"fast\""},
        BadControllerFile{"NumberLoop", R"({"states": [{"name": "A", "loop": 1}]})", "states[0].loop", "expected a boolean, got 1"},
        BadControllerFile{"UnknownParameterType", R"({"parameters": [{"name": "p", "type": "int"}], "states": [{"name": "A"}]})",
                          "parameters[0].type", "expected one of trigger, bool, float, got \"int\""},
        BadControllerFile{"TextBoolDefault", R"({"parameters": [{"name": "p", "type": "bool", "default": "yes"}], "states": [{"name": "A"}]})",
                          "parameters[0].default", "expected a boolean"},
        BadControllerFile{"TriggerDefault", R"({"parameters": [{"name": "p", "type": "trigger", "default": true}], "states": [{"name": "A"}]})",
                          "parameters[0].default", "a trigger has no default"},
        BadControllerFile{"UnknownInterpolation",
                          R"({"states": [{"name": "A", "tracks": [{"property": "alpha", "interpolation": "cubic", "keys": [{"time": 0, "value": 1}]}]}]})",
                          "states[0].tracks[0].interpolation", "expected one of linear, step, got \"cubic\""},
        BadControllerFile{"ObjectForList", R"({"parameters": {}, "states": [{"name": "A"}]})", "parameters", "expected an array, got an object"},
        BadControllerFile{"NumberForState", R"({"states": [3]})", "states[0]", "expected an object, got 3"},
        BadControllerFile{"ShortValue",
                          R"({"states": [{"name": "A", "tracks": [{"property": "color", "keys": [{"time": 0, "value": [1, 1, 1]}]}]}]})",
                          "states[0].tracks[0].keys[0].value", "expected an array of 4 numbers, got an array of 3"},
        BadControllerFile{"UnknownTopLevel", R"({"states": [{"name": "A"}], "transition": []})", "transition", "unknown field"},
        BadControllerFile{"UnknownKeyField",
                          R"({"states": [{"name": "A", "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1, "ease": 2}]}]}]})",
                          "states[0].tracks[0].keys[0].ease", "unknown field"},
        BadControllerFile{"UnknownEventField", R"({"states": [{"name": "A", "events": [{"time": 0, "function": "F", "int": 1}]}]})",
                          "states[0].events[0].int", "unknown field"},
        BadControllerFile{"MissingStateName", R"({"states": [{"duration": 1}]})", "states[0].name", "missing required field"},
        BadControllerFile{"MissingKeyValue", R"({"states": [{"name": "A", "tracks": [{"property": "alpha", "keys": [{"time": 0}]}]}]})",
                          "states[0].tracks[0].keys[0].value", "missing required field"},
        BadControllerFile{"MissingEventFunction", R"({"states": [{"name": "A", "events": [{"time": 0}]}]})",
                          "states[0].events[0].function", "missing required field"},
        BadControllerFile{"MissingTransitionFrom", R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "exitTime": 1}]})",
                          "transitions[0].from", "missing required field"},
        BadControllerFile{"TriggerConditionWithThreshold",
                          R"({"parameters": [{"name": "t", "type": "trigger"}], "states": [{"name": "A"}],
                              "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "t", "less": 1}]}]})",
                          "transitions[0].conditions[0]", "a trigger condition takes only \"parameter\""},
        BadControllerFile{"SpriteOfMissingSheet",
                          R"({"states": [{"name": "A", "tracks": [{"property": "sprite", "keys": [{"time": 0, "value": "sprites/nothing#a"}]}]}]})",
                          "states[0].tracks[0].keys[0].value", "cannot load \"sprites/nothing#a\""},
        BadControllerFile{"TopLevelArray", R"([])", "", "expected a JSON object at the top level"}),
    [](const auto& info) { return std::string(info.param.label); });

// State A gives only its name, to show the defaults, while B fills in every field with values that
// differ from them. No track uses a sprite, so no engine is needed.
TEST(AnimatorControllerTest, ReadsEveryFieldOfEverySection) {
    const auto ctl = engine::AnimatorController::Parse(nlohmann::ordered_json::parse(R"({
      "kind": "animator",
      "parameters": [ { "name": "t", "type": "trigger" }, { "name": "b", "type": "bool", "default": true },
                      { "name": "v", "type": "float", "default": 2.5 } ],
      "defaultState": "B",
      "states": [ { "name": "A" },
                  { "name": "B", "duration": 2, "loop": true, "speed": 0.5,
                    "tracks": [ { "target": "Body", "property": "alpha", "interpolation": "step",
                                  "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 1 } ] } ],
                    "events": [ { "time": 1.5, "function": "Late", "float": 3 }, { "time": 0.5, "function": "Early", "string": "s" } ] } ],
      "transitions": [ { "from": "Any", "to": "A", "conditions": [ { "parameter": "t" } ], "canTransitionToSelf": false },
                       { "from": "A", "to": "B", "exitTime": 0.75,
                         "conditions": [ { "parameter": "b", "is": false }, { "parameter": "v", "less": -1 } ] } ]
    })"), "all.json");
    ASSERT_EQ(ctl->Parameters().size(), 3u);
    EXPECT_TRUE(ctl->Parameters()[1].defaultBool);
    EXPECT_EQ(ctl->Parameters()[2].type, engine::AnimatorParameterType::Float);
    EXPECT_FLOAT_EQ(ctl->Parameters()[2].defaultFloat, 2.5f);
    // The reader resolves state names to indexes: "B" is the second state, so 1.
    EXPECT_EQ(ctl->DefaultState(), 1u);

    const engine::AnimatorState& a = ctl->States()[0];
    // None of these three fields is in A's JSON; the values are the reader's defaults.
    EXPECT_FLOAT_EQ(a.duration, 1.0f);
    EXPECT_FALSE(a.loop);
    EXPECT_FLOAT_EQ(a.speed, 1.0f);
    const engine::AnimatorState& b = ctl->States()[1];
    EXPECT_FLOAT_EQ(b.duration, 2.0f);
    EXPECT_TRUE(b.loop);
    EXPECT_FLOAT_EQ(b.speed, 0.5f);
    ASSERT_EQ(b.tracks.size(), 1u);
    EXPECT_EQ(b.tracks[0].target, "Body");
    EXPECT_TRUE(b.tracks[0].step);
    // Just before the key at time 1 a step track still holds the value of the key at 0. Linear
    // interpolation would give 0.9.
    EXPECT_FLOAT_EQ(b.tracks[0].Sample(0.9f).v[0], 0.0f);
    ASSERT_EQ(b.events.size(), 2u);
    // The JSON lists "Late" at 1.5 before "Early" at 0.5, so this order shows that the reader
    // sorts.
    EXPECT_EQ(b.events[0].function, "Early");  // by time
    EXPECT_EQ(b.events[0].stringParameter, "s");
    EXPECT_FLOAT_EQ(b.events[1].floatParameter, 3.0f);

    ASSERT_EQ(ctl->Transitions().size(), 2u);
    const engine::AnimatorTransition& any = ctl->Transitions()[0];
    // "Any" is stored as an empty source, not as the index of a state.
    EXPECT_FALSE(any.from.has_value());
    EXPECT_FALSE(any.canTransitionToSelf);
    // The condition names just its parameter; the mode follows from the declared type of "t", a
    // trigger.
    EXPECT_EQ(any.conditions[0].mode, engine::AnimatorCondition::Mode::Trigger);
    const engine::AnimatorTransition& ab = ctl->Transitions()[1];
    EXPECT_EQ(ab.from, std::optional<size_t>(0));
    EXPECT_EQ(ab.to, 1u);
    // 0.75 is exact in binary, so comparing the floats for equality is sound.
    EXPECT_EQ(ab.exitTime, std::optional<float>(0.75f));
    EXPECT_EQ(ab.conditions[0].mode, engine::AnimatorCondition::Mode::IsFalse);
    EXPECT_EQ(ab.conditions[1].mode, engine::AnimatorCondition::Mode::Less);
    EXPECT_FLOAT_EQ(ab.conditions[1].threshold, -1.0f);
}

}  // namespace
}  // namespace rendertest
