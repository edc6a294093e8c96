/*
 * Keeps one table from function name to typed handlers, filled by Add, and Dispatch runs the
 * handlers under an event's name against the components of one object.
 */
#include "engine/render/AnimationEvents.h"

#include "engine/core/SceneObject.h"

#include <map>
#include <vector>

namespace engine {

namespace {
struct Entry {
    std::type_index type;
    AnimationEvents::Handler handler;
};
std::map<std::string, std::vector<Entry>, std::less<>>& Table() {
    static std::map<std::string, std::vector<Entry>, std::less<>> table;
    return table;
}
}  // namespace

void AnimationEvents::Add(std::string function, std::type_index type, Handler handler) {
    auto& entries = Table()[std::move(function)];
    for (auto& e : entries) {
        // Replacing in place keeps one handler per type, so a repeated registration does not make
        // a component receive the event twice.
        if (e.type == type) {
            e.handler = std::move(handler);
            return;
        }
    }
    entries.push_back({type, std::move(handler)});
}


int AnimationEvents::Dispatch(SceneObject& target, const AnimationEvent& event) {
    const auto it = Table().find(event.function);
    if (it == Table().end()) return 0;
    // Copies: a handler may register more handlers or add components.
    const std::vector<Entry> entries = it->second;
    std::vector<Component*> components;
    for (const auto& c : target.Components()) components.push_back(c.get());
    // Counts handler calls, not components: a component that matches two registered types adds
    // two.
    int received = 0;
    for (Component* c : components)
        for (const auto& e : entries)
            if (e.handler(*c, event)) ++received;
    return received;
}

}  // namespace engine
