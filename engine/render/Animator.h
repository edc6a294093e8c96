#pragma once
// Plays an animator controller (AnimatorController.h) on its object: keeps the parameter values,
// advances the current state every frame on scaled time (Normal) or real time (UnscaledTime, which
// keeps playing while the game is paused), applies the state's tracks, raises its animation events
// (AnimationEvents.h) and takes the first transition whose conditions hold.
//
// One frame: the state's time advances; events whose time was passed fire; the tracks are applied;
// then at most one transition is taken, entering its target at time 0 with that state's pose.
// Entering a state resets every property that another state animates and this one does not to the
// value it had when the animator bound its targets, so an interrupted shake leaves no offset.
//
// Without a controller the animator keeps whatever parameters it is given (nothing consumes them),
// so game code can be tested headless; with one, unknown names are refused with a warning.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/AnimatorController.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    // Fields: "controller" ("animations/elevator"), "updateMode" ("Normal" / "UnscaledTime"), "speed".
    void LoadFields(const FieldReader& fields) override;

    const std::shared_ptr<const AnimatorController>& Controller() const { return m_controller; }
    // Starts the controller from its default state with its parameters' defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void SetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    AnimatorUpdateMode UpdateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    // Empty without a controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    float CurrentStateTime() const { return m_time; }
    // Time over duration (a looping state goes past 1).
    float CurrentNormalizedTime() const;
    // Jumps to a state now; false (with a warning) for an unknown name.
    bool Play(std::string_view state);

    // Advances by `deltaTime` seconds (the frame step calls it with the mode's frame time).
    void Advance(float deltaTime);

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    struct Binding {
        Ref<SceneObject> target;
        const AnimationProperty* property = nullptr;
        AnimationValue rest;
    };
    struct Param {
        AnimatorParameterType type = AnimatorParameterType::Trigger;
        bool b = false;
        float f = 0.0f;
    };
    Param* FindParam(std::string_view name, AnimatorParameterType type, bool forWrite);
    const Param* FindParam(std::string_view name) const;
    void Bind();
    void Enter(size_t state);
    void ApplyTracks();
    void FireEvents(float from, float to);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void TryTransition();
    SceneObject* Resolve(const std::string& path);

    std::shared_ptr<const AnimatorController> m_controller;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    float m_speed = 1.0f;
    std::map<std::string, Param, std::less<>> m_params;
    std::vector<Binding> m_bindings;  // (target, property) pairs of every state
    std::vector<std::vector<int>> m_trackBindings;  // per state, per track: index in m_bindings, -1 unbound
    bool m_bound = false;
    size_t m_state = 0;
    float m_time = 0.0f;
    float m_eventsFrom = -1.0f;  // events after this time (exclusive) are still due
};

}  // namespace engine
