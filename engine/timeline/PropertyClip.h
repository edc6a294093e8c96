#pragma once
// Timeline clips that animate a property (AnimationProperties.h: a sprite's colour, a transform's
// offset, an interface panel's alpha or anchored position ...) of the track's bound object, or of
// an object below it, over the clip's time:
//
//   { "type": "PropertyTrack", "name": "Banner",
//     "clips": [ { "type": "PropertyClip", "start": 0, "duration": 0.5,
//                  "fields": { "target": "Panel", "property": "anchoredOffset", "from": [0, 400], "to": [0, 0] } } ] }
//
// Fields: "property" (required), "target" (a child path below the bound object, "" the object
// itself), "to" (required), "from" (number properties only; left out, the clip starts from the
// value the property has when the clip first starts), "curve" (number properties only, an
// AnimationCurve from the clip's progress 0..1 to the share of the way from "from" to "to"; left
// out, a straight line). Number properties move from "from" to "to" over the clip and are left at
// "to" when it ends; true/false and sprite properties take "to" as the clip starts. Additive properties
// ("offset", "anchoredOffset") add to the value found when the clip first started ("from" then
// defaults to no offset).
//
// An unbound track animates the player's own object. A target that cannot be found, or that has
// nothing the property drives, is logged once per playback and left alone. On a looping player
// each lap replays the same move (the value found at the first start is kept for the playback).

#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/render/AnimationProperties.h"
#include "engine/timeline/ClipBehaviour.h"
#include "engine/timeline/TimelineClip.h"
#include "engine/timeline/TimelineTrack.h"

#include <optional>
#include <string>

namespace engine {

class SceneObject;

class PropertyClipBehaviour : public ClipBehaviour {
public:
    void LoadFields(const FieldReader& fields) override;
    void OnClipStart(const ClipFrameInfo& info, const TrackBinding& binding) override;
    void ProcessFrame(const ClipFrameInfo& info, const TrackBinding& binding) override;

    const std::string& Target() const { return m_target; }
    const std::string& PropertyName() const { return m_propertyName; }
    const AnimationProperty* Property() const { return m_property; }

private:
    // The value at a progress of 0..1 through the clip.
    AnimationValue ValueAt(float progress) const;

    std::string m_target;
    std::string m_propertyName;
    const AnimationProperty* m_property = nullptr;
    std::optional<AnimationValue> m_from;
    AnimationValue m_to;
    std::optional<AnimationCurve> m_curve;

    // One playback's, set at its first start.
    bool m_started = false;
    Ref<SceneObject> m_object;
    AnimationValue m_start;  // "from", or the value found
    AnimationValue m_rest;   // what additive values add to
};

class PropertyClip : public BehaviourClip<PropertyClipBehaviour> {};

// Takes property clips only.
class PropertyTrack : public TimelineTrack {
public:
    bool AcceptsClip(const ClipAsset& clip) const override;
};

}  // namespace engine
