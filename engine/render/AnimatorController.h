#pragma once
// An animator controller: the parameters, states and transitions that an Animator plays, authored
// as JSON under assets/animations/:
//
//   { "kind": "animator",
//     "parameters": [ { "name": "t_shake", "type": "trigger" },
//                     { "name": "b_open", "type": "bool", "default": false },
//                     { "name": "Velocity", "type": "float", "default": 0 } ],
//     "defaultState": "Idle",
//     "states": [ { "name": "Shake", "duration": 0.3, "loop": false, "speed": 1,
//                   "tracks": [ { "target": "Body", "property": "offset", "interpolation": "linear",
//                                 "keys": [ { "time": 0, "value": [0, 0] }, { "time": 0.1, "value": [0.1, 0] } ] } ],
//                   "events": [ { "time": 0.3, "function": "Notify_Done", "string": "", "float": 0 } ] } ],
//     "transitions": [ { "from": "Any", "to": "Shake", "conditions": [ { "parameter": "t_shake" } ] },
//                      { "from": "Shake", "to": "Idle", "exitTime": 1 } ] }
//
// Conditions: a trigger is met while set; a bool with "is": true / false; a float with "greater" or
// "less" than a threshold. A transition fires when all its conditions hold and, when it has an
// "exitTime" (normalised time of the source state, 1 = its end), once the state has played that
// far. "from": "Any" transitions are tried first, in file order, then the current state's own;
// they may re-enter the state they start from unless "canTransitionToSelf" is false. The triggers a
// transition tests are consumed when it fires; a trigger that no transition uses stays set.
// Track targets are paths of child objects below the animator's object ("" is the object itself);
// properties are those of AnimationProperties.h. Transitions switch at once (no blending).

#include "engine/render/AnimationProperties.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool defaultBool = false;
    float defaultFloat = 0.0f;
};

struct AnimationKey {
    float time = 0.0f;
    AnimationValue value;
};

struct AnimationTrack {
    std::string target;
    std::string property;
    const AnimationProperty* binding = nullptr;  // resolved from the property name
    bool step = false;                           // hold each key instead of interpolating
    std::vector<AnimationKey> keys;              // by time

    AnimationValue Sample(float time) const;
};

struct AnimationEventKey {
    float time = 0.0f;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0.0f;
};

struct AnimatorState {
    std::string name;
    float duration = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEventKey> events;  // by time
};

struct AnimatorCondition {
    enum class Mode { Trigger, IsTrue, IsFalse, Greater, Less };
    size_t parameter = 0;  // index in the controller's parameters
    Mode mode = Mode::Trigger;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::optional<size_t> from;  // none: any state
    size_t to = 0;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    bool canTransitionToSelf = true;
};

class AnimatorController {
public:
    // Throws AssetError naming the file and the field on bad input.
    static std::shared_ptr<const AnimatorController> Parse(const nlohmann::ordered_json& json, const std::string& file);
    // The asset "animations/elevator" (kind "animator"), cached.
    static std::shared_ptr<const AnimatorController> Load(std::string_view assetPath);
    static void ClearCache();

    const std::string& File() const { return m_file; }
    const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
    const std::vector<AnimatorState>& States() const { return m_states; }
    const std::vector<AnimatorTransition>& Transitions() const { return m_transitions; }
    size_t DefaultState() const { return m_defaultState; }
    std::optional<size_t> FindParameter(std::string_view name) const;
    std::optional<size_t> FindState(std::string_view name) const;

private:
    struct Reader;

    std::string m_file;
    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimatorState> m_states;
    std::vector<AnimatorTransition> m_transitions;
    size_t m_defaultState = 0;
};

}  // namespace engine
