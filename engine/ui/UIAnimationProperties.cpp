/*
 * Maps property names to getters and setters over a scene object's UI components, so that
 * animation code can drive them without knowing the component types. Image and text entries come
 * from shared helpers, the group's alpha from a pair of lambdas, and rectangle values from
 * RectVector, which wraps two RectTransform member functions. All of them exchange values through
 * AnimationValue, and nothing is kept here between calls.
 */
#include "engine/ui/UIAnimationProperties.h"

#include "engine/core/SceneObject.h"
#include "engine/render/AnimationProperties.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Only the first two of the value's four slots are used. Both lambdas use the result of
// GetComponent directly, so they may only run on an object that has a RectTransform.
AnimationProperty RectVector(Vector2 (RectTransform::*get)() const, void (RectTransform::*set)(Vector2), bool additive) {
    return {AnimationValueKind::Number, 2, additive, AnimationProperties::Carries<RectTransform>,
            [get](SceneObject& o) {
                const Vector2 p = (o.GetComponent<RectTransform>()->*get)();
                AnimationValue v;
                v.v = {p.x, p.y, 0.0f, 0.0f};
                return v;
            },
            [set](SceneObject& o, const AnimationValue& v) { (o.GetComponent<RectTransform>()->*set)({v.v[0], v.v[1]}); }};
}

}  // namespace

void RegisterUIAnimationProperties() {
    AnimationProperties::Register("imageColor", AnimationProperties::ColorOf<Image>());
    AnimationProperties::Register("imageAlpha", AnimationProperties::AlphaOf<Image>());
    AnimationProperties::Register("textColor", AnimationProperties::ColorOf<Text>());
    AnimationProperties::Register("textAlpha", AnimationProperties::AlphaOf<Text>());
    AnimationProperties::Register("groupAlpha", {AnimationValueKind::Number, 1, false, AnimationProperties::Carries<CanvasGroup>,
                                                 [](SceneObject& o) {
                                                     AnimationValue v;
                                                     v.v[0] = o.GetComponent<CanvasGroup>()->Alpha();
                                                     return v;
                                                 },
                                                 [](SceneObject& o, const AnimationValue& v) {
                                                     o.GetComponent<CanvasGroup>()->SetAlpha(v.v[0]);
                                                 }});
    AnimationProperties::Register("anchoredPosition",
                                  RectVector(&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, false));
    // Uses the same accessors as anchoredPosition and differs only in the additive flag: for an
    // element bound at (100, 20), a value of (0, 5) gives (100, 25).
    AnimationProperties::Register("anchoredOffset",
                                  RectVector(&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, true));
    AnimationProperties::Register("sizeDelta", RectVector(&RectTransform::SizeDelta, &RectTransform::SetSizeDelta, false));
}

}  // namespace engine
