#pragma once
// What an animation track can drive, by name. Built in:
//   "sprite"    sprite of the target's SpriteRenderer (keys: "sheet#sprite" names), stepped
//   "color"     its colour, [r, g, b, a]
//   "alpha"     its colour's alpha
//   "visible"   whether it is enabled (true / false), stepped
//   "scale"     the target's local scale, [x, y] (z kept)
//   "position"  the target's local position, [x, y] (z kept)
//   "offset"    added to the local position the target had when the animator bound it, [x, y]
//   "rotation"  the target's local rotation, degrees
//   "active"    whether the target object is active, stepped
// Other modules add theirs with Register (the interface's: ui/UIAnimationProperties.h). Animator
// controllers and timeline property clips resolve names when they load, so register before that.

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class AnimationValueKind { Number, Bool, Sprite };

struct AnimationValue {
    std::array<float, 4> v{};  // numbers (the property's component count of them)
    bool b = false;
    std::shared_ptr<const Sprite> sprite;
};

struct AnimationProperty {
    AnimationValueKind kind = AnimationValueKind::Number;
    int components = 1;     // numbers per key for Number properties
    bool additive = false;  // keys add to the bound (rest) value
    // Whether the object carries what the property drives.
    std::function<bool(SceneObject&)> supports;
    std::function<AnimationValue(SceneObject&)> get;
    std::function<void(SceneObject&, const AnimationValue&)> set;
};

class AnimationProperties {
public:
    static void Register(std::string name, AnimationProperty property);
    // nullptr for an unknown name.
    static const AnimationProperty* Find(std::string_view name);

    // The colour ([r, g, b, a]) and the alpha of a component C of the target, for any C with
    // GetColor / SetColor (sprite renderers, interface images and texts).
    template <typename C>
    static AnimationProperty ColorOf() {
        return {AnimationValueKind::Number, 4, false, Carries<C>,
                [](SceneObject& o) {
                    const auto c = o.GetComponent<C>()->GetColor();
                    AnimationValue v;
                    v.v = {c.r, c.g, c.b, c.a};
                    return v;
                },
                [](SceneObject& o, const AnimationValue& v) { o.GetComponent<C>()->SetColor({v.v[0], v.v[1], v.v[2], v.v[3]}); }};
    }
    template <typename C>
    static AnimationProperty AlphaOf() {
        return {AnimationValueKind::Number, 1, false, Carries<C>,
                [](SceneObject& o) {
                    AnimationValue v;
                    v.v[0] = o.GetComponent<C>()->GetColor().a;
                    return v;
                },
                [](SceneObject& o, const AnimationValue& v) {
                    C* component = o.GetComponent<C>();
                    auto c = component->GetColor();
                    c.a = v.v[0];
                    component->SetColor(c);
                }};
    }
    template <typename C>
    static bool Carries(SceneObject& o) {
        return o.GetComponent<C>() != nullptr;
    }
};

}  // namespace engine
