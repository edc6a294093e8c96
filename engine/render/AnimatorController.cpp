#include "engine/render/AnimatorController.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/render/SpriteSheet.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

struct Reader {
    const std::string& file;
    [[noreturn]] void Fail(const std::string& field, const std::string& fault) const { throw AssetError(file, field, fault); }

    const Json& Need(const Json& o, const char* key, const std::string& at) const {
        if (!o.is_object() || !o.contains(key)) Fail(at + "." + key, "missing required field");
        return o[key];
    }
    std::string String(const Json& o, const char* key, const std::string& at) const {
        const Json& v = Need(o, key, at);
        if (!v.is_string()) Fail(at + "." + key, "expected a string");
        return v.get<std::string>();
    }
    float Number(const Json& v, const std::string& field) const {
        if (!v.is_number()) Fail(field, "expected a number");
        return v.get<float>();
    }
    float OptNumber(const Json& o, const char* key, const std::string& at, float fallback) const {
        return o.contains(key) ? Number(o[key], at + "." + key) : fallback;
    }
    bool OptBool(const Json& o, const char* key, const std::string& at, bool fallback) const {
        if (!o.contains(key)) return fallback;
        if (!o[key].is_boolean()) Fail(at + "." + key, "expected true or false");
        return o[key].get<bool>();
    }
    const Json& Array(const Json& o, const char* key, const std::string& at) const {
        static const Json empty = Json::array();
        if (!o.contains(key)) return empty;
        if (!o[key].is_array()) Fail(at + "." + key, "expected an array");
        return o[key];
    }
    void OnlyKeys(const Json& o, std::initializer_list<const char*> keys, const std::string& at) const {
        if (!o.is_object()) Fail(at, "expected an object");
        for (auto it = o.begin(); it != o.end(); ++it)
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }))
                Fail(at + "." + it.key(), "unknown field");
    }
};

AnimationValue ReadValue(const Reader& r, const AnimationProperty& p, const Json& v, const std::string& field) {
    AnimationValue out;
    switch (p.kind) {
        case AnimationValueKind::Bool:
            if (!v.is_boolean()) r.Fail(field, "expected true or false");
            out.b = v.get<bool>();
            break;
        case AnimationValueKind::Sprite:
            if (v.is_null()) break;
            if (!v.is_string()) r.Fail(field, "expected a sprite name \"sheet#sprite\" or null");
            try {
                out.sprite = SpriteAssets::GetSprite(v.get<std::string>());
            } catch (const std::exception& e) {
                r.Fail(field, e.what());
            }
            break;
        case AnimationValueKind::Number:
            if (p.components == 1) {
                out.v[0] = r.Number(v, field);
            } else {
                if (!v.is_array() || v.size() != static_cast<size_t>(p.components))
                    r.Fail(field, fmt::format("expected an array of {} numbers", p.components));
                for (int i = 0; i < p.components; ++i) out.v[i] = r.Number(v[i], fmt::format("{}[{}]", field, i));
            }
            break;
    }
    return out;
}

std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    return cache;
}

}  // namespace

AnimationValue AnimationTrack::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    size_t i = 1;
    while (i < keys.size() && keys[i].time <= time) ++i;
    const AnimationKey& a = keys[i - 1];
    const AnimationKey& b = keys[i];
    if (step || !binding || binding->kind != AnimationValueKind::Number) return a.value;
    const float t = (time - a.time) / (b.time - a.time);
    AnimationValue v = a.value;
    for (int c = 0; c < 4; ++c) v.v[c] = a.value.v[c] + (b.value.v[c] - a.value.v[c]) * t;
    return v;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const Json& json, const std::string& file) {
    const Reader r{file};
    auto ctl = std::make_shared<AnimatorController>();
    ctl->m_file = file;
    r.OnlyKeys(json, {"kind", "parameters", "defaultState", "states", "transitions"}, "");

    const Json& params = r.Array(json, "parameters", "");
    for (size_t i = 0; i < params.size(); ++i) {
        const std::string at = fmt::format("parameters[{}]", i);
        const Json& p = params[i];
        r.OnlyKeys(p, {"name", "type", "default"}, at);
        AnimatorParameter param;
        param.name = r.String(p, "name", at);
        if (ctl->FindParameter(param.name)) r.Fail(at + ".name", "duplicate parameter '" + param.name + "'");
        const std::string type = r.String(p, "type", at);
        if (type == "trigger") {
            param.type = AnimatorParameterType::Trigger;
            if (p.contains("default")) r.Fail(at + ".default", "a trigger has no default");
        } else if (type == "bool") {
            param.type = AnimatorParameterType::Bool;
            param.defaultBool = r.OptBool(p, "default", at, false);
        } else if (type == "float") {
            param.type = AnimatorParameterType::Float;
            param.defaultFloat = r.OptNumber(p, "default", at, 0.0f);
        } else {
            r.Fail(at + ".type", "expected \"trigger\", \"bool\" or \"float\", got \"" + type + "\"");
        }
        ctl->m_parameters.push_back(std::move(param));
    }

    const Json& states = r.Array(json, "states", "");
    if (states.empty()) r.Fail("states", "a controller needs at least one state");
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string at = fmt::format("states[{}]", i);
        const Json& s = states[i];
        r.OnlyKeys(s, {"name", "duration", "loop", "speed", "tracks", "events"}, at);
        AnimatorState state;
        state.name = r.String(s, "name", at);
        if (ctl->FindState(state.name)) r.Fail(at + ".name", "duplicate state '" + state.name + "'");
        state.duration = r.OptNumber(s, "duration", at, 1.0f);
        if (state.duration < 0.0f) r.Fail(at + ".duration", "must not be negative");
        state.loop = r.OptBool(s, "loop", at, false);
        state.speed = r.OptNumber(s, "speed", at, 1.0f);
        const Json& tracks = r.Array(s, "tracks", at);
        for (size_t k = 0; k < tracks.size(); ++k) {
            const std::string tat = fmt::format("{}.tracks[{}]", at, k);
            const Json& t = tracks[k];
            r.OnlyKeys(t, {"target", "property", "interpolation", "keys"}, tat);
            AnimationTrack track;
            track.target = t.contains("target") ? r.String(t, "target", tat) : std::string{};
            track.property = r.String(t, "property", tat);
            track.binding = AnimationProperties::Find(track.property);
            if (!track.binding) r.Fail(tat + ".property", "unknown property '" + track.property + "'");
            if (t.contains("interpolation")) {
                const std::string mode = r.String(t, "interpolation", tat);
                if (mode == "step") track.step = true;
                else if (mode != "linear") r.Fail(tat + ".interpolation", "expected \"linear\" or \"step\"");
            }
            const Json& keys = r.Array(t, "keys", tat);
            if (keys.empty()) r.Fail(tat + ".keys", "a track needs at least one key");
            for (size_t q = 0; q < keys.size(); ++q) {
                const std::string kat = fmt::format("{}.keys[{}]", tat, q);
                r.OnlyKeys(keys[q], {"time", "value"}, kat);
                AnimationKey key;
                key.time = r.Number(r.Need(keys[q], "time", kat), kat + ".time");
                if (!track.keys.empty() && key.time < track.keys.back().time) r.Fail(kat + ".time", "keys must be in time order");
                key.value = ReadValue(r, *track.binding, r.Need(keys[q], "value", kat), kat + ".value");
                track.keys.push_back(std::move(key));
            }
            state.tracks.push_back(std::move(track));
        }
        const Json& events = r.Array(s, "events", at);
        for (size_t k = 0; k < events.size(); ++k) {
            const std::string eat = fmt::format("{}.events[{}]", at, k);
            r.OnlyKeys(events[k], {"time", "function", "string", "float"}, eat);
            AnimationEventKey e;
            e.time = r.Number(r.Need(events[k], "time", eat), eat + ".time");
            if (e.time < 0.0f || e.time > state.duration) r.Fail(eat + ".time", "must lie within the state's duration");
            e.function = r.String(events[k], "function", eat);
            if (events[k].contains("string")) e.stringParameter = r.String(events[k], "string", eat);
            e.floatParameter = r.OptNumber(events[k], "float", eat, 0.0f);
            state.events.push_back(std::move(e));
        }
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEventKey& a, const AnimationEventKey& b) { return a.time < b.time; });
        ctl->m_states.push_back(std::move(state));
    }

    if (json.contains("defaultState")) {
        const std::string name = r.String(json, "defaultState", "");
        const auto idx = ctl->FindState(name);
        if (!idx) r.Fail("defaultState", "no state named '" + name + "'");
        ctl->m_defaultState = *idx;
    }

    const Json& transitions = r.Array(json, "transitions", "");
    for (size_t i = 0; i < transitions.size(); ++i) {
        const std::string at = fmt::format("transitions[{}]", i);
        const Json& t = transitions[i];
        r.OnlyKeys(t, {"from", "to", "conditions", "exitTime", "canTransitionToSelf"}, at);
        AnimatorTransition tr;
        const std::string from = r.String(t, "from", at);
        if (from != "Any") {
            tr.from = ctl->FindState(from);
            if (!tr.from) r.Fail(at + ".from", "no state named '" + from + "'");
        }
        const std::string to = r.String(t, "to", at);
        const auto toIdx = ctl->FindState(to);
        if (!toIdx) r.Fail(at + ".to", "no state named '" + to + "'");
        tr.to = *toIdx;
        if (t.contains("exitTime")) {
            tr.exitTime = r.Number(t["exitTime"], at + ".exitTime");
            if (*tr.exitTime < 0.0f) r.Fail(at + ".exitTime", "must not be negative");
        }
        tr.canTransitionToSelf = r.OptBool(t, "canTransitionToSelf", at, true);
        const Json& conds = r.Array(t, "conditions", at);
        for (size_t k = 0; k < conds.size(); ++k) {
            const std::string cat = fmt::format("{}.conditions[{}]", at, k);
            const Json& c = conds[k];
            r.OnlyKeys(c, {"parameter", "is", "greater", "less"}, cat);
            AnimatorCondition cond;
            const std::string name = r.String(c, "parameter", cat);
            const auto p = ctl->FindParameter(name);
            if (!p) r.Fail(cat + ".parameter", "no parameter named '" + name + "'");
            cond.parameter = *p;
            switch (ctl->m_parameters[*p].type) {
                case AnimatorParameterType::Trigger:
                    if (c.size() != 1) r.Fail(cat, "a trigger condition takes only \"parameter\"");
                    cond.mode = AnimatorCondition::Mode::Trigger;
                    break;
                case AnimatorParameterType::Bool:
                    if (!c.contains("is") || c.size() != 2) r.Fail(cat, "a bool condition takes \"is\": true or false");
                    cond.mode = r.OptBool(c, "is", cat, true) ? AnimatorCondition::Mode::IsTrue : AnimatorCondition::Mode::IsFalse;
                    break;
                case AnimatorParameterType::Float:
                    if (c.size() != 2 || !(c.contains("greater") || c.contains("less")))
                        r.Fail(cat, "a float condition takes \"greater\" or \"less\"");
                    cond.mode = c.contains("greater") ? AnimatorCondition::Mode::Greater : AnimatorCondition::Mode::Less;
                    cond.threshold = r.Number(c.contains("greater") ? c["greater"] : c["less"], cat);
                    break;
            }
            tr.conditions.push_back(cond);
        }
        // A transition with nothing to wait for would fire every frame.
        if (tr.conditions.empty() && !tr.exitTime) r.Fail(at, "a transition needs conditions or an exitTime");
        ctl->m_transitions.push_back(std::move(tr));
    }
    return ctl;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view assetPath) {
    if (!assetPath.empty() && assetPath[0] == '@') assetPath.remove_prefix(1);
    auto& cache = Cache();
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    const Json json = Assets::ReadDocument(assetPath, "animator");
    auto ctl = Parse(json, Assets::FilePath(assetPath));
    cache.emplace(std::string(assetPath), ctl);
    return ctl;
}

void AnimatorController::ClearCache() { Cache().clear(); }

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i].name == name) return i;
    return std::nullopt;
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name) return i;
    return std::nullopt;
}

}  // namespace engine
