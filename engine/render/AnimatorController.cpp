/*
 * Turns an animator's JSON document into an AnimatorController that is shared as read-only, and
 * samples its tracks. Load consults a cache by asset path and otherwise passes the document to
 * Parse, which has a Reader fill a new controller in place: parameters, then states with their
 * tracks and events, then transitions. Names are checked along the way and turned into indices for
 * states and parameters and into pointers for properties. A fault leaves Parse as an exception, so
 * a half-filled controller is neither returned nor cached.
 */
#include "engine/render/AnimatorController.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/SpriteSheet.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace engine {

namespace {

// The unnamed namespace closes after this enum because the EnumNames specialization for it has to
// stand directly in engine.
enum class Interpolation { Linear, Step };

}  // namespace

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr EnumName<AnimatorParameterType> k_names[] = {
        {"trigger", AnimatorParameterType::Trigger}, {"bool", AnimatorParameterType::Bool}, {"float", AnimatorParameterType::Float}};
};

template <>
struct EnumNames<Interpolation> {
    static constexpr EnumName<Interpolation> k_names[] = {{"linear", Interpolation::Linear}, {"step", Interpolation::Step}};
};

namespace {

using Json = nlohmann::ordered_json;

// Faults of an object as a whole (a condition that mixes modes), named by the object's own path.
[[noreturn]] void FailObject(const FieldReader& f, std::string fault) { throw AssetError(f.File(), f.Path(), std::move(fault)); }

std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    return cache;
}

}  // namespace

// Holds the first value before the first key and the last value after the last key; a track
// without keys gives an empty value.
AnimationValue AnimationTrack::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    size_t i = 1;
    while (i < keys.size() && keys[i].time <= time) ++i;
    // The search stops at the first key later than time, so a.time <= time < b.time and the
    // division below cannot be by zero, even when keys share a time. Of two keys at 0.5 in the
    // middle of a track, the second applies from 0.5 on, which gives a sudden jump.
    const AnimationKey& a = keys[i - 1];
    const AnimationKey& b = keys[i];
    // Only numbers can be blended; sprites and flags hold the earlier key's value until the next
    // key.
    if (step || !binding || binding->kind != AnimationValueKind::Number) return a.value;
    // Keys of 10 at time 1 and 20 at time 2, sampled at 1.25, give t = 0.25 and the value 12.5.
    const float t = (time - a.time) / (b.time - a.time);
    AnimationValue v = a.value;
    for (int c = 0; c < 4; ++c) v.v[c] = a.value.v[c] + (b.value.v[c] - a.value.v[c]) * t;
    return v;
}

// Reads a controller one section at a time. Each object's fields are all read, and the unread
// ones refused, before the checks that relate them to the rest of the controller.
struct AnimatorController::Reader {
    // The methods are const yet fill the controller, since constness does not reach through a
    // reference member.
    AnimatorController& ctl;

    void ReadDocument(const FieldReader& top) const {
        // The value is dropped; reading it marks the field as known, so that RefuseUnread accepts
        // it.
        top.ReadJson("kind");
        const std::vector<FieldReader> parameters = top.Items("parameters");
        const std::vector<FieldReader> states = top.Items("states");
        std::string defaultState;
        const bool hasDefault = top.Read("defaultState", defaultState);
        const std::vector<FieldReader> transitions = top.Items("transitions");
        top.RefuseUnread();
        // States name parameters nowhere, transitions name both: this order resolves every name.
        ReadParameters(parameters);
        ReadStates(top, states);
        if (hasDefault) ReadDefaultState(top, defaultState);
        ReadTransitions(transitions);
    }

    void ReadParameters(const std::vector<FieldReader>& items) const {
        for (const FieldReader& f : items) {
            AnimatorParameter param;
            f.ReadRequired("name", param.name);
            // The parameter is added only after this check, so the search sees the earlier ones
            // alone. The result is tested for presence, so a match at index 0 counts too.
            if (ctl.FindParameter(param.name)) f.Fail("name", "duplicate parameter '" + param.name + "'");
            f.ReadRequired("type", param.type);
            switch (param.type) {
                case AnimatorParameterType::Trigger:
                    if (f.Has("default")) f.Fail("default", "a trigger has no default");
                    break;
                case AnimatorParameterType::Bool:
                    f.Read("default", param.defaultBool);
                    break;
                case AnimatorParameterType::Float:
                    f.Read("default", param.defaultFloat);
                    break;
            }
            f.RefuseUnread();
            ctl.m_parameters.push_back(std::move(param));
        }
    }

    void ReadStates(const FieldReader& top, const std::vector<FieldReader>& items) const {
        if (items.empty()) top.Fail("states", "a controller needs at least one state");
        for (const FieldReader& f : items) ctl.m_states.push_back(ReadState(f));
    }

    AnimatorState ReadState(const FieldReader& f) const {
        AnimatorState state;
        f.ReadRequired("name", state.name);
        if (ctl.FindState(state.name)) f.Fail("name", "duplicate state '" + state.name + "'");
        f.Read("duration", state.duration);
        f.Read("loop", state.loop);
        f.Read("speed", state.speed);
        const std::vector<FieldReader> tracks = f.Items("tracks");
        const std::vector<FieldReader> events = f.Items("events");
        f.RefuseUnread();
        if (state.duration < 0.0f) f.Fail("duration", "must not be negative");
        for (const FieldReader& track : tracks) state.tracks.push_back(ReadTrack(track));
        for (const FieldReader& event : events) state.events.push_back(ReadEvent(event, state.duration));
        // The file may list events in any order. The sort is stable, so events with equal times
        // keep their order in the file, and the animator raises them in that order.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEventKey& a, const AnimationEventKey& b) { return a.time < b.time; });
        return state;
    }

    AnimationTrack ReadTrack(const FieldReader& f) const {
        AnimationTrack track;
        f.Read("target", track.target);
        f.ReadRequired("property", track.property);
        Interpolation interpolation = Interpolation::Linear;
        f.Read("interpolation", interpolation);
        track.step = interpolation == Interpolation::Step;
        const std::vector<FieldReader> keys = f.Items("keys");
        f.RefuseUnread();
        // The pointer leads into the property table and is kept in the track, so the property has
        // to be registered before the controller is read.
        track.binding = AnimationProperties::Find(track.property);
        if (!track.binding) f.Fail("property", "unknown property '" + track.property + "'");
        if (keys.empty()) f.Fail("keys", "a track needs at least one key");
        for (const FieldReader& k : keys) {
            AnimationKey key;
            k.ReadRequired("time", key.time);
            ReadKeyValue(k, track.property, *track.binding, key.value);
            k.RefuseUnread();
            // Equal times are allowed, for a sudden jump; an earlier time is refused because the
            // search in Sample relies on the order.
            if (!track.keys.empty() && key.time < track.keys.back().time) k.Fail("time", "keys must be in time order");
            track.keys.push_back(std::move(key));
        }
        return track;
    }

    static void ReadKeyValue(const FieldReader& f, const std::string& property, const AnimationProperty& p, AnimationValue& out) {
        // Taken raw first, so that a missing value or an array of the wrong length fails before
        // any conversion.
        const FieldReader::Json* value = f.ReadJson("value");
        if (!value) f.Fail("value", "missing required field");
        switch (p.kind) {
            case AnimationValueKind::Bool:
                f.Read("value", out.b);
                break;
            case AnimationValueKind::Sprite:
                ReadSpriteField(f, "value", out.sprite);
                break;
            case AnimationValueKind::Number: {
                // A component count below 1 is treated as 1. A count of 1 takes a bare number and
                // a larger one an array of exactly that length: alpha takes 0.5, position takes
                // [1, 2]. Elements beyond the count stay 0, so the animator can add all four when
                // a property is additive.
                const size_t count = static_cast<size_t>(std::max(p.components, 1));
                if (count > out.v.size())
                    f.Fail("value", fmt::format("property '{}' takes {} numbers, more than a key holds", property, count));
                if (count == 1) {
                    f.Read("value", out.v[0]);
                    break;
                }
                if (!value->is_array() || value->size() != count)
                    f.Fail("value", fmt::format("expected an array of {} numbers, got {}", count, FieldReader::Describe(*value)));
                std::vector<float> numbers;
                f.Read("value", numbers);
                std::copy(numbers.begin(), numbers.end(), out.v.begin());
                break;
            }
        }
    }

    static AnimationEventKey ReadEvent(const FieldReader& f, float duration) {
        AnimationEventKey event;
        f.ReadRequired("time", event.time);
        f.ReadRequired("function", event.function);
        f.Read("string", event.stringParameter);
        f.Read("float", event.floatParameter);
        f.RefuseUnread();
        // Both ends are allowed, so an event may sit at 0 or exactly at the end; a state with
        // duration 0 accepts events at time 0 only.
        if (event.time < 0.0f || event.time > duration) f.Fail("time", "must lie within the state's duration");
        return event;
    }

    void ReadDefaultState(const FieldReader& top, const std::string& name) const {
        const auto index = ctl.FindState(name);
        if (!index) top.Fail("defaultState", "no state named '" + name + "'");
        ctl.m_defaultState = *index;
    }

    void ReadTransitions(const std::vector<FieldReader>& items) const {
        for (const FieldReader& f : items) ctl.m_transitions.push_back(ReadTransition(f));
    }

    AnimatorTransition ReadTransition(const FieldReader& f) const {
        AnimatorTransition transition;
        std::string from;
        std::string to;
        f.ReadRequired("from", from);
        f.ReadRequired("to", to);
        float exitTime = 0.0f;
        const bool hasExitTime = f.Read("exitTime", exitTime);
        f.Read("canTransitionToSelf", transition.canTransitionToSelf);
        const std::vector<FieldReader> conditions = f.Items("conditions");
        f.RefuseUnread();
        // "Any" is a reserved word here: it leaves from empty, which the animator takes as every
        // state, and it is not looked up among the state names.
        if (from != "Any") {
            transition.from = ctl.FindState(from);
            if (!transition.from) f.Fail("from", "no state named '" + from + "'");
        }
        const auto toIndex = ctl.FindState(to);
        // The next line dereferences toIndex, so this relies on Fail not returning.
        if (!toIndex) f.Fail("to", "no state named '" + to + "'");
        transition.to = *toIndex;
        // Without the field the optional stays empty, which differs from an exit time of 0, a real
        // value that is met at once.
        if (hasExitTime) {
            if (exitTime < 0.0f) f.Fail("exitTime", "must not be negative");
            transition.exitTime = exitTime;
        }
        for (const FieldReader& condition : conditions) transition.conditions.push_back(ReadCondition(condition));
        // A transition with nothing to wait for would fire every frame.
        if (transition.conditions.empty() && !transition.exitTime) FailObject(f, "a transition needs conditions or an exitTime");
        return transition;
    }

    AnimatorCondition ReadCondition(const FieldReader& f) const {
        std::string name;
        f.ReadRequired("parameter", name);
        // The initial value decides nothing: a bool condition without this field is refused below.
        bool is = true;
        const bool hasIs = f.Read("is", is);
        float greater = 0.0f;
        const bool hasGreater = f.Read("greater", greater);
        float less = 0.0f;
        const bool hasLess = f.Read("less", less);
        f.RefuseUnread();
        const auto parameter = ctl.FindParameter(name);
        if (!parameter) f.Fail("parameter", "no parameter named '" + name + "'");
        AnimatorCondition condition;
        condition.parameter = *parameter;
        switch (ctl.m_parameters[*parameter].type) {
            case AnimatorParameterType::Trigger:
                if (hasIs || hasGreater || hasLess) FailObject(f, "a trigger condition takes only \"parameter\"");
                condition.mode = AnimatorCondition::Mode::Trigger;
                break;
            case AnimatorParameterType::Bool:
                if (!hasIs || hasGreater || hasLess) FailObject(f, "a bool condition takes \"is\": true or false");
                condition.mode = is ? AnimatorCondition::Mode::IsTrue : AnimatorCondition::Mode::IsFalse;
                break;
            case AnimatorParameterType::Float:
                // Comparing the two flags refuses both and neither in one test. A range takes two
                // conditions on the same parameter, such as greater 1 and less 3, since all
                // conditions of a transition have to hold.
                if (hasIs || hasGreater == hasLess) FailObject(f, "a float condition takes \"greater\" or \"less\"");
                condition.mode = hasGreater ? AnimatorCondition::Mode::Greater : AnimatorCondition::Mode::Less;
                condition.threshold = hasGreater ? greater : less;
                break;
        }
        return condition;
    }
};

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const Json& json, const std::string& file) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->m_file = file;
    FieldReader::ReadTopLevel(json, file, [&ctl](const FieldReader& top) { Reader{*ctl}.ReadDocument(top); });
    return ctl;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view assetPath) {
    // The marker is dropped before the lookup, so "@animations/elevator" and "animations/elevator"
    // share one cache entry.
    if (!assetPath.empty() && assetPath[0] == '@') assetPath.remove_prefix(1);
    auto& cache = Cache();
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    const Json json = Assets::ReadDocument(assetPath, "animator");
    auto ctl = Parse(json, Assets::FilePath(assetPath));
    // Reached only when parsing succeeded, so a failed load is tried again next time.
    cache.emplace(std::string(assetPath), ctl);
    return ctl;
}

// Animators that hold a controller keep it alive; later loads read the documents again and give
// new objects.
void AnimatorController::ClearCache() { Cache().clear(); }

// Gives a position rather than a pointer: the vector may reallocate while the reader appends, but
// positions stay right.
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
