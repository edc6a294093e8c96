#pragma once
// Animation events call named methods on the components of the animated object. A component type
// registers the methods that animations may name, once at start-up:
//   engine::AnimationEvents::Register<Elevator>("Notify_SetExplodedSprite", &Elevator::Notify_SetExplodedSprite);
// When an animator's state passes an event's time, every component of the animator's object whose
// type registered that name gets the call, in component order.

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine {

class Component;
class SceneObject;

struct AnimationEvent {
    std::string function;
    std::string stringParameter;
    float floatParameter = 0.0f;
    float time = 0.0f;   // seconds into its state
    std::string state;   // the state that raised it
};

class AnimationEvents {
public:
    // Returns false when the component is not of the handler's type.
    using Handler = std::function<bool(Component&, const AnimationEvent&)>;

    template <typename T>
    static void Register(std::string function, void (T::*method)()) {
        Add(std::move(function), typeid(T), [method](Component& c, const AnimationEvent&) {
            auto* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            (t->*method)();
            return true;
        });
    }
    template <typename T>
    static void Register(std::string function, void (T::*method)(const AnimationEvent&)) {
        Add(std::move(function), typeid(T), [method](Component& c, const AnimationEvent& e) {
            auto* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            (t->*method)(e);
            return true;
        });
    }
    // Registering the same name for the same type again replaces the handler.
    static void Add(std::string function, std::type_index type, Handler handler);

    // Calls the event on the object's components; returns how many received it.
    static int Dispatch(SceneObject& target, const AnimationEvent& event);
};

}  // namespace engine
