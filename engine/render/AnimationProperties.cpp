/*
 * Holds the table that turns a property name into the functions that test, read and write it on an
 * object. BuiltIns fills the table on first use, and Register then adds names to it or replaces
 * them. Track loading looks names up with Find and keeps the returned pointer; the animator calls
 * supports and get when it binds, then set whenever it applies a pose. The functions for a sprite
 * renderer dereference the component without a check, so supports has to have returned true for
 * that object first.
 */
#include "engine/render/AnimationProperties.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

#include <map>

namespace engine {

namespace {

bool Always(SceneObject&) { return true; }

std::map<std::string, AnimationProperty, std::less<>> BuiltIns() {
    std::map<std::string, AnimationProperty, std::less<>> m;
    m["sprite"] = {AnimationValueKind::Sprite, 0, false, AnimationProperties::Carries<SpriteRenderer>,
                   [](SceneObject& o) {
                       AnimationValue v;
                       v.sprite = o.GetComponent<SpriteRenderer>()->GetSprite();
                       return v;
                   },
                   [](SceneObject& o, const AnimationValue& v) { o.GetComponent<SpriteRenderer>()->SetSprite(v.sprite); }};
    m["color"] = AnimationProperties::ColorOf<SpriteRenderer>();
    m["alpha"] = AnimationProperties::AlphaOf<SpriteRenderer>();
    m["visible"] = {AnimationValueKind::Bool, 0, false, AnimationProperties::Carries<SpriteRenderer>,
                    [](SceneObject& o) {
                        AnimationValue v;
                        v.b = o.GetComponent<SpriteRenderer>()->Enabled();
                        return v;
                    },
                    [](SceneObject& o, const AnimationValue& v) { o.GetComponent<SpriteRenderer>()->SetEnabled(v.b); }};
    m["scale"] = {AnimationValueKind::Number, 2, false, Always,
                  [](SceneObject& o) {
                      const Vector3 s = o.GetTransform().LocalScale();
                      AnimationValue v;
                      v.v = {s.x, s.y, 0, 0};
                      return v;
                  },
                  [](SceneObject& o, const AnimationValue& v) {
                      // z is read afresh at each write, so a depth changed elsewhere since binding
                      // survives the animation.
                      const Vector3 s = o.GetTransform().LocalScale();
                      o.GetTransform().SetLocalScale({v.v[0], v.v[1], s.z});
                  }};
    auto getPosition = [](SceneObject& o) {
        const Vector3 p = o.GetTransform().LocalPosition();
        AnimationValue v;
        v.v = {p.x, p.y, 0, 0};
        return v;
    };
    auto setPosition = [](SceneObject& o, const AnimationValue& v) {
        const Vector3 p = o.GetTransform().LocalPosition();
        o.GetTransform().SetLocalPosition({v.v[0], v.v[1], p.z});
    };
    m["position"] = {AnimationValueKind::Number, 2, false, Always, getPosition, setPosition};
    // Shares its functions with position and differs only in the additive flag: the animator adds
    // the rest value before it calls set, which therefore writes an absolute position. With a rest
    // of (3, 1), a key of (0.5, 0) writes (3.5, 1).
    m["offset"] = {AnimationValueKind::Number, 2, true, Always, getPosition, setPosition};
    m["rotation"] = {AnimationValueKind::Number, 1, false, Always,
                     [](SceneObject& o) {
                         AnimationValue v;
                         v.v[0] = o.GetTransform().LocalRotation();
                         return v;
                     },
                     [](SceneObject& o, const AnimationValue& v) { o.GetTransform().SetLocalRotation(v.v[0]); }};
    m["active"] = {AnimationValueKind::Bool, 0, false, Always,
                   [](SceneObject& o) {
                       AnimationValue v;
                       v.b = o.ActiveSelf();
                       return v;
                   },
                   [](SceneObject& o, const AnimationValue& v) {
                       // Tracks are applied every frame, so an unchanged value makes no SetActive
                       // call.
                       if (o.ActiveSelf() != v.b) o.SetActive(v.b);
                   }};
    return m;
}

std::map<std::string, AnimationProperty, std::less<>>& Table() {
    static std::map<std::string, AnimationProperty, std::less<>> table = BuiltIns();
    return table;
}

}  // namespace

void AnimationProperties::Register(std::string name, AnimationProperty property) {
    // Assigns into the existing node for a known name, so pointers handed out by Find stay valid
    // and see the new property.
    Table()[std::move(name)] = std::move(property);
}

const AnimationProperty* AnimationProperties::Find(std::string_view name) {
    const auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

}  // namespace engine
