/*
 * Advances one state of a shared, read-only controller and writes the sampled values onto the
 * object tree. Setting a controller only resets parameters, time and bindings; Bind later resolves
 * tracks to objects and records rest values, on enable, on Play or on Advance, whichever comes
 * first. Enter and ApplyTracks index the tables Bind builds, so binding has to come before them.
 * Each Advance moves the time, fires events, applies the pose and tries one transition, and event
 * handlers may re-enter through Play.
 */
#include "engine/render/Animator.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/AnimationEvents.h"

#include <cmath>

namespace engine {

template <>
struct EnumNames<AnimatorUpdateMode> {
    static constexpr EnumName<AnimatorUpdateMode> k_names[] = {{"Normal", AnimatorUpdateMode::Normal},
                                                               {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}};
};

namespace {
const std::string k_noState;
// Caps how often one event fires in a single step: with a 0.1 second loop, a 10 second step passes
// it about 100 times but raises it 64 times.
constexpr int k_maxLoopsPerFrame = 64;
}  // namespace

void Animator::LoadFields(const FieldReader& fields) {
    std::string controller;
    if (fields.Read("controller", controller)) {
        try {
            SetController(AnimatorController::Load(controller));
        } catch (const std::exception& e) {
            fields.Fail("controller", e.what());
        }
    }
    fields.Read("updateMode", m_updateMode);
    fields.Read("speed", m_speed);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    m_params.clear();
    m_bindings.clear();
    m_trackBindings.clear();
    // The old bindings were indexed by the old controller's states and tracks; clearing this flag
    // makes the next enable, Play or Advance build new ones.
    m_bound = false;
    m_time = 0.0f;
    m_eventsFrom = -1.0f;
    if (!m_controller) return;
    for (const auto& p : m_controller->Parameters()) m_params[p.name] = Param{p.type, p.defaultBool, p.defaultFloat};
    m_state = m_controller->DefaultState();
}

Animator::Param* Animator::FindParam(std::string_view name, AnimatorParameterType type, bool forWrite) {
    auto it = m_params.find(name);
    if (it == m_params.end()) {
        // Without a controller a write creates the parameter, and a write of another type replaces
        // it, so the last writer decides the type.
        if (!m_controller && forWrite) return &(m_params[std::string(name)] = Param{type, false, 0.0f});
        if (m_controller)
            Log::Warning("animator on '{}': parameter '{}' does not exist in {}", GetObject().Name(), name,
                         m_controller->File());
        return nullptr;
    }
    if (it->second.type != type) {
        if (!m_controller) {
            it->second = Param{type, false, 0.0f};
            return &it->second;
        }
        Log::Warning("animator on '{}': parameter '{}' is not of the type used", GetObject().Name(), name);
        return nullptr;
    }
    return &it->second;
}

const Animator::Param* Animator::FindParam(std::string_view name) const {
    const auto it = m_params.find(name);
    return it == m_params.end() ? nullptr : &it->second;
}

void Animator::SetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, AnimatorParameterType::Trigger, true)) p->b = true;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Param* p = FindParam(name);
    return p && p->type == AnimatorParameterType::Trigger && p->b;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = FindParam(name, AnimatorParameterType::Bool, true)) p->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name);
    return p && p->type == AnimatorParameterType::Bool && p->b;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = FindParam(name, AnimatorParameterType::Float, true)) p->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindParam(name);
    return p && p->type == AnimatorParameterType::Float ? p->f : 0.0f;
}

const std::string& Animator::CurrentStateName() const {
    return m_controller ? m_controller->States()[m_state].name : k_noState;
}

float Animator::CurrentNormalizedTime() const {
    if (!m_controller) return 0.0f;
    const float d = m_controller->States()[m_state].duration;
    // A state without length counts as finished, so an exit time of up to 1 is met at once.
    return d > 0.0f ? m_time / d : 1.0f;
}

// Walks a slash-separated path one child name at a time: "arm/hand" looks for arm, then for hand
// below it. An empty path gives the animator's own object. Among children of the same name the
// first wins, and a missing step ends with null.
SceneObject* Animator::Resolve(const std::string& path) {
    SceneObject* o = &GetObject();
    size_t start = 0;
    while (o && start < path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        SceneObject* next = nullptr;
        for (size_t i = 0; i < o->ChildCount(); ++i)
            if (o->Child(i).Name() == name) {
                next = &o->Child(i);
                break;
            }
        o = next;
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return o;
}

void Animator::Bind() {
    m_bound = true;
    m_bindings.clear();
    m_trackBindings.clear();
    if (!m_controller) return;
    // Tracks that drive the same property of the same target share one binding, and so one rest
    // value, read before any track has written. Failures are remembered as -1 too, so each pair is
    // reported once.
    std::map<std::pair<std::string, std::string>, int> known;
    for (const auto& state : m_controller->States()) {
        auto& slots = m_trackBindings.emplace_back();
        for (const auto& track : state.tracks) {
            const auto key = std::make_pair(track.target, track.property);
            if (auto it = known.find(key); it != known.end()) {
                slots.push_back(it->second);
                continue;
            }
            SceneObject* target = Resolve(track.target);
            int index = -1;
            if (!target) {
                Log::Error("{}: state '{}': no object '{}' below '{}'", m_controller->File(), state.name, track.target,
                           GetObject().Name());
            } else if (!track.binding->supports(*target)) {
                Log::Error("{}: state '{}': object '{}' has nothing that '{}' can drive", m_controller->File(), state.name,
                           target->Name(), track.property);
            } else {
                index = static_cast<int>(m_bindings.size());
                m_bindings.push_back({Ref<SceneObject>(target), track.binding, track.binding->get(*target)});
            }
            known.emplace(key, index);
            slots.push_back(index);
        }
    }
}

void Animator::Enter(size_t state) {
    m_state = state;
    m_time = 0.0f;
    // Events fire strictly after this time, so it starts below 0 to let an event at time 0 fire on
    // the next Advance.
    m_eventsFrom = -1.0f;
    // Properties this state leaves alone go back to their bound values.
    std::vector<bool> used(m_bindings.size(), false);
    for (int i : m_trackBindings[state])
        if (i >= 0) used[static_cast<size_t>(i)] = true;
    // Runs before ApplyTracks because two bindings can write the same thing: resetting an unused
    // position after an offset track was applied would wipe the offset.
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        if (used[i]) continue;
        Binding& b = m_bindings[i];
        if (SceneObject* o = b.target.Get()) b.property->set(*o, b.rest);
    }
    ApplyTracks();
}

void Animator::ApplyTracks() {
    const AnimatorState& s = m_controller->States()[m_state];
    float t = m_time;
    // m_time keeps growing in a loop, so it is wrapped here: with a duration of 2, a time of 5
    // samples at 1, whereas a state that does not loop holds its pose at 2.
    if (s.loop && s.duration > 0.0f) t = std::fmod(m_time, s.duration);
    else t = std::min(m_time, s.duration);
    const auto& slots = m_trackBindings[m_state];
    for (size_t k = 0; k < s.tracks.size(); ++k) {
        if (slots[k] < 0) continue;
        Binding& b = m_bindings[static_cast<size_t>(slots[k])];
        SceneObject* o = b.target.Get();
        if (!o) continue;
        AnimationValue v = s.tracks[k].Sample(t);
        // The sum starts from the stored rest value, not the current one, so it does not build up
        // from frame to frame.
        if (b.property->additive)
            for (int c = 0; c < 4; ++c) v.v[c] += b.rest.v[c];
        b.property->set(*o, v);
    }
}

void Animator::FireEvents(float from, float to) {
    const AnimatorState& s = m_controller->States()[m_state];
    if (s.events.empty() || to <= from) return;
    // Collected as copies before anything is dispatched, because a handler may call Play and
    // change the state.
    std::vector<AnimationEvent> due;
    for (const auto& e : s.events) {
        if (s.loop && s.duration > 0.0f) {
            // Finds the passes k where from < e.time + k * duration <= to. With a duration of 1
            // and an event at 0.25, a step from 0.9 to 1.3 gives k0 = floor(0.65) + 1 = 1 and k1 =
            // floor(1.05) = 1, so it fires once. The clamp to 0 below drops passes from before the
            // state began, which a start of -1 could otherwise include.
            long k0 = static_cast<long>(std::floor((from - e.time) / s.duration)) + 1;
            const long k1 = static_cast<long>(std::floor((to - e.time) / s.duration));
            k0 = std::max(k0, 0L);
            for (long k = k0; k <= k1 && k - k0 < k_maxLoopsPerFrame; ++k)
                due.push_back({e.function, e.stringParameter, e.floatParameter, e.time, s.name});
        } else if (e.time > from && e.time <= to) {
            due.push_back({e.function, e.stringParameter, e.floatParameter, e.time, s.name});
        }
    }
    for (const auto& e : due) {
        if (AnimationEvents::Dispatch(GetObject(), e) == 0)
            Log::Warning("{}: animation event '{}' of state '{}' has no receiver on '{}'", m_controller->File(), e.function,
                         s.name, GetObject().Name());
    }
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    // The exit time has to be reached and every condition has to hold. It counts in durations: 0.9
    // of a 2 second state is reached at 1.8 seconds, and 1.5 of a looping one halfway through its
    // second pass.
    if (t.exitTime && CurrentNormalizedTime() < *t.exitTime) return false;
    for (const auto& c : t.conditions) {
        const auto& name = m_controller->Parameters()[c.parameter].name;
        const Param* p = FindParam(name);
        if (!p) return false;
        switch (c.mode) {
            case AnimatorCondition::Mode::Trigger:
            case AnimatorCondition::Mode::IsTrue:
                if (!p->b) return false;
                break;
            case AnimatorCondition::Mode::IsFalse:
                if (p->b) return false;
                break;
            case AnimatorCondition::Mode::Greater:
                if (!(p->f > c.threshold)) return false;
                break;
            case AnimatorCondition::Mode::Less:
                if (!(p->f < c.threshold)) return false;
                break;
        }
    }
    return true;
}

void Animator::TryTransition() {
    const auto& all = m_controller->Transitions();
    const AnimatorTransition* chosen = nullptr;
    for (const auto& t : all) {
        // Transitions without a from state apply in every state and are tried first, so they win
        // over those of the current state; within each group the order of the list decides.
        if (t.from || (t.to == m_state && !t.canTransitionToSelf)) continue;
        if (ConditionsHold(t)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen)
        for (const auto& t : all)
            if (t.from && *t.from == m_state && ConditionsHold(t)) {
                chosen = &t;
                break;
            }
    if (!chosen) return;
    // Only the triggers of the chosen transition are used up; others stay set for later frames.
    for (const auto& c : chosen->conditions)
        if (c.mode == AnimatorCondition::Mode::Trigger) m_params[m_controller->Parameters()[c.parameter].name].b = false;
    Enter(chosen->to);
}

bool Animator::Play(std::string_view state) {
    if (!m_controller) return false;
    const auto idx = m_controller->FindState(state);
    if (!idx) {
        Log::Warning("animator on '{}': no state '{}' in {}", GetObject().Name(), state, m_controller->File());
        return false;
    }
    if (!m_bound) Bind();
    Enter(*idx);
    return true;
}

void Animator::OnEnabled() {
    if (m_controller && !m_bound) {
        Bind();
        Enter(m_state);
    }
}

void Animator::Advance(float deltaTime) {
    if (!m_controller) return;
    if (!m_bound) {
        Bind();
        Enter(m_state);
    }
    const AnimatorState& s = m_controller->States()[m_state];
    const size_t before = m_state;
    m_time += deltaTime * m_speed * s.speed;
    const float from = m_eventsFrom;
    // Stored before the events fire: a handler that calls Play resets it to -1 through Enter, and
    // assigning it afterwards would overwrite that and lose the new state's event at time 0.
    m_eventsFrom = m_time;
    FireEvents(from, m_time);
    // An event may have moved the animator elsewhere (Play); its pose is already applied.
    if (m_state != before) return;
    ApplyTracks();
    TryTransition();
}

void Animator::OnFrame() {
    Advance(m_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

}  // namespace engine
