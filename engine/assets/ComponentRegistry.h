#pragma once
// The component types that templates and scenes may name. The game registers each of its
// components once at start-up:
//   engine::ComponentRegistry::Register<GameSceneManager>("GameSceneManager");

#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

class ComponentRegistry {
public:
    template <typename T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        static_assert(std::is_default_constructible_v<T>, "a registered component needs a default constructor");
        Add(std::move(name), typeid(T), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }

    static bool Contains(std::string_view name);
    // A fresh component of the named type; nullptr when the name is unknown.
    static std::unique_ptr<Component> Create(std::string_view name);
    // The registered name of a type or of a component's dynamic type; empty when unregistered.
    static std::string NameOf(const std::type_info& type);
    static std::string NameOf(const Component& component) { return NameOf(typeid(component)); }

private:
    static void Add(std::string name, const std::type_info& type, std::function<std::unique_ptr<Component>()> factory);
};

}  // namespace engine
