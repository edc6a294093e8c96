// Animator state machines stepped frame by frame on the headless engine: triggers, exit times, bool
// and float conditions, the unscaled mode while paused, animation events, and bad controller files.

#include "RenderFixture.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Time.h"
#include "engine/render/AnimationEvents.h"
#include "engine/render/Animator.h"

#include <nlohmann/json.hpp>

namespace rendertest {
namespace {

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

class Receiver : public engine::Component {
public:
    std::vector<std::string> calls;
    void Boom(const engine::AnimationEvent& e) { calls.push_back(e.function + ":" + e.stringParameter); }
};

class AnimatorTest : public RenderFixture {
protected:
    void SetUp() override {
        engine::AnimationEvents::Register<Receiver>("Notify_Boom", &Receiver::Boom);
        engine::SceneObject& root = scene.CreateObject("Elevator");
        body = &root.CreateChild("Body");
        body->GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
        receiver = &root.AddComponent<Receiver>();
        animator = &root.AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::Parse(nlohmann::ordered_json::parse(k_controller), "test.json"));
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        RenderFixture::TearDown();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step();
    }

    engine::SceneObject* body = nullptr;
    Receiver* receiver = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerEntersItsStateOnceAndExitTimeLeavesIt) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetTrigger("t_shake");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Shake");
    EXPECT_FALSE(animator->IsTriggerSet("t_shake"));  // consumed
    Step();
    EXPECT_NEAR(body->GetTransform().LocalPosition().x, 1.2f, 1e-4f);  // offset from the rest position
    Step();
    EXPECT_NEAR(body->GetTransform().LocalPosition().x, 0.8f, 1e-4f);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(body->GetTransform().LocalPosition().x, 1.0f, 1e-4f);  // back to rest on leaving
}

TEST_F(AnimatorTest, BoolAndFloatConditionsSwitchBothWays) {
    animator->SetBool("b_open", true);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    animator->SetBool("b_open", false);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetFloat("Velocity", 1.0f);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    animator->SetFloat("Velocity", 0.0f);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, UnscaledModeAdvancesWhileTheGameIsPausedAndRaisesEvents) {
    engine::Time::SetTimeScale(0.0f);
    animator->SetTrigger("t_explose");
    Step();
    ASSERT_EQ(animator->CurrentStateName(), "Explode");
    Step(3);
    EXPECT_FLOAT_EQ(animator->CurrentStateTime(), 0.0f);  // scaled time stands still
    EXPECT_TRUE(receiver->calls.empty());

    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    Step(2);
    EXPECT_NEAR(animator->CurrentStateTime(), 0.2f, 1e-5f);
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Notify_Boom:wreck"});
    Step(5);
    EXPECT_NEAR(body->GetTransform().LocalScale().x, 2.0f, 1e-5f);  // the pose holds at the end
    EXPECT_EQ(receiver->calls.size(), 1u);

    // Not re-entered while it plays: the trigger waits.
    animator->SetTrigger("t_explose");
    Step();
    EXPECT_TRUE(animator->IsTriggerSet("t_explose"));
}

TEST_F(RenderFixture, AnimatorWithoutControllerKeepsParametersForTests) {
    auto& a = scene.CreateObject("Portal").AddComponent<engine::Animator>();
    a.SetBool("b_open", true);
    a.SetTrigger("t_bump");
    engine.Step();
    EXPECT_TRUE(a.GetBool("b_open"));
    EXPECT_TRUE(a.IsTriggerSet("t_bump"));
    EXPECT_EQ(a.CurrentStateName(), "");
}

struct BadController {
    const char* json;
    const char* field;
};

class BadControllerTest : public ::testing::TestWithParam<BadController> {};

TEST_P(BadControllerTest, NamesTheFaultyField) {
    try {
        engine::AnimatorController::Parse(nlohmann::ordered_json::parse(GetParam().json), "bad.json");
        FAIL() << "accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.File(), "bad.json");
        EXPECT_EQ(e.Field(), GetParam().field) << e.what();
    }
}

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
        BadController{R"({"states": [{"name": "A", "duraton": 1}]})", "states[0].duraton"}));

}  // namespace
}  // namespace rendertest
