/*
 * Reads a property clip's parameters into a behaviour template, then drives one property of one
 * object during a playback. LoadFields resolves the property first, because how "to", "from" and
 * "curve" are read depends on its kind. OnClipStart finds the target and captures the starting and
 * resting values; ProcessFrame turns the clip's time into a progress and writes ValueAt's result
 * through the property's setter. When no usable target is found, m_object stays empty and the
 * later frames do nothing.
 */
#include "engine/timeline/PropertyClip.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteSheet.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/timeline/TrackBinding.h"

#include <fmt/format.h>

#include <vector>

namespace engine {

namespace {

// Reads a value of the property's kind; false when the field is absent.
bool ReadPropertyValue(const FieldReader& fields, std::string_view name, const AnimationProperty& property,
                       AnimationValue& out) {
    switch (property.kind) {
        case AnimationValueKind::Bool:
            return fields.Read(name, out.b);
        case AnimationValueKind::Sprite:
            return ReadSpriteField(fields, name, out.sprite);
        case AnimationValueKind::Number:
            if (property.components == 1) return fields.Read(name, out.v[0]);
            std::vector<float> numbers;
            if (!fields.Read(name, numbers)) return false;
            // The length must match exactly, since the loop below writes one entry of out.v for
            // each number read.
            if (numbers.size() != static_cast<size_t>(property.components))
                fields.Fail(name, fmt::format("expected an array of {} numbers, got {}", property.components, numbers.size()));
            for (size_t i = 0; i < numbers.size(); ++i) out.v[i] = numbers[i];
            return true;
    }
    return false;
}

// A path of child names below `root` ("" is root itself).
SceneObject* FindBelow(SceneObject* root, const std::string& path) {
    // For "Panel/Icon" the first pass matches "Panel" and moves start to 6; the second matches
    // "Icon" and sets start to the path's size, which ends the loop. The first child with a
    // matching name wins. A null root or a missing name gives nullptr.
    SceneObject* o = root;
    size_t start = 0;
    while (o && start < path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view name =
            std::string_view(path).substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        SceneObject* next = nullptr;
        for (size_t i = 0; i < o->ChildCount() && !next; ++i)
            if (o->Child(i).Name() == name) next = &o->Child(i);
        o = next;
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return o;
}

}  // namespace

void PropertyClipBehaviour::LoadFields(const FieldReader& fields) {
    fields.ReadRequired("property", m_propertyName);
    m_property = AnimationProperties::Find(m_propertyName);
    if (!m_property) fields.Fail("property", "unknown property '" + m_propertyName + "'");
    fields.Read("target", m_target);
    if (!ReadPropertyValue(fields, "to", *m_property, m_to)) fields.Fail("to", "missing required field");
    const bool number = m_property->kind == AnimationValueKind::Number;
    if (fields.Has("from")) {
        if (!number) fields.Fail("from", "only number properties move from one value to another");
        AnimationValue from;
        ReadPropertyValue(fields, "from", *m_property, from);
        m_from = from;
    }
    if (fields.Has("curve")) {
        if (!number) fields.Fail("curve", "only number properties follow a curve");
        fields.Read("curve", m_curve);
    }
}

void PropertyClipBehaviour::OnClipStart(const ClipFrameInfo& info, const TrackBinding& binding) {
    // A looping player calls this again on each lap. Capturing again would take the previous lap's
    // end value as the new rest, so an additive offset would grow lap by lap.
    if (m_started) return;
    m_started = true;
    SceneObject* root = binding.IsSet() ? binding.GetObject() : (info.player ? &info.player->GetObject() : nullptr);
    SceneObject* target = FindBelow(root, m_target);
    if (!target || !m_property->supports(*target)) {
        const std::string what = target ? fmt::format("object '{}' has nothing that '{}' can drive", target->Name(), m_propertyName)
                                        : fmt::format("no object '{}' below '{}'", m_target, root ? root->Name() : "nothing");
        const TimelinePlayer* player = info.player;
        Log::Error("timeline {}: the {} clip at {}s on track '{}': {}", player && player->Asset() ? player->Asset()->Path() : "?",
                   m_propertyName, info.clip ? info.clip->Start() : 0.0, info.clip ? info.clip->Track().Name() : "?", what);
        return;
    }
    m_object.Reset(target);
    // Read before this playback's first ProcessFrame, so it is the value from before the clip
    // touched the property.
    m_rest = m_property->get(*target);
    // An additive clip without "from" starts at zero, not at the rest value, because ValueAt adds
    // m_rest itself.
    if (m_from) m_start = *m_from;
    else if (m_property->additive) m_start = AnimationValue{};
    else m_start = m_rest;
}

AnimationValue PropertyClipBehaviour::ValueAt(float progress) const {
    if (m_property->kind != AnimationValueKind::Number) return m_to;
    const float share = m_curve ? m_curve->Evaluate(progress) : progress;
    AnimationValue v = m_to;
    for (size_t c = 0; c < v.v.size(); ++c) {
        // With an additive rest of 10, a start of 0, a "to" of 4 and a share of 0.5, this gives 2
        // and the next line makes it 12. The share is not clamped, so a curve value above 1
        // carries the property past "to".
        v.v[c] = m_start.v[c] + (m_to.v[c] - m_start.v[c]) * share;
        if (m_property->additive) v.v[c] += m_rest.v[c];
    }
    return v;
}

void PropertyClipBehaviour::ProcessFrame(const ClipFrameInfo& info, const TrackBinding&) {
    SceneObject* target = m_object.Get();
    if (!target) return;
    // A clip of zero length counts as finished, which avoids dividing by zero and puts the
    // property straight at "to".
    const float progress = info.duration > 0.0 ? Clamp01(static_cast<float>(info.localTime / info.duration)) : 1.0f;
    m_property->set(*target, ValueAt(progress));
}

bool PropertyTrack::AcceptsClip(const ClipAsset& clip) const { return dynamic_cast<const PropertyClip*>(&clip) != nullptr; }

}  // namespace engine
