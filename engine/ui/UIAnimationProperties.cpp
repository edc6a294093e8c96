#include "engine/ui/UIAnimationProperties.h"

#include "engine/core/SceneObject.h"
#include "engine/render/AnimationProperties.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

template <typename C>
bool Has(SceneObject& o) {
    return o.GetComponent<C>() != nullptr;
}

template <typename G>
void RegisterGraphicColor(const char* colorName, const char* alphaName) {
    AnimationProperties::Register(colorName, {AnimationValueKind::Number, 4, false, Has<G>,
                                              [](SceneObject& o) {
                                                  const Color c = o.GetComponent<G>()->GetColor();
                                                  AnimationValue v;
                                                  v.v = {c.r, c.g, c.b, c.a};
                                                  return v;
                                              },
                                              [](SceneObject& o, const AnimationValue& v) {
                                                  o.GetComponent<G>()->SetColor({v.v[0], v.v[1], v.v[2], v.v[3]});
                                              }});
    AnimationProperties::Register(alphaName, {AnimationValueKind::Number, 1, false, Has<G>,
                                              [](SceneObject& o) {
                                                  AnimationValue v;
                                                  v.v[0] = o.GetComponent<G>()->GetColor().a;
                                                  return v;
                                              },
                                              [](SceneObject& o, const AnimationValue& v) {
                                                  G* graphic = o.GetComponent<G>();
                                                  Color c = graphic->GetColor();
                                                  c.a = v.v[0];
                                                  graphic->SetColor(c);
                                              }});
}

AnimationProperty RectVector(Vector2 (RectTransform::*get)() const, void (RectTransform::*set)(Vector2), bool additive) {
    return {AnimationValueKind::Number, 2, additive, Has<RectTransform>,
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
    RegisterGraphicColor<Image>("imageColor", "imageAlpha");
    RegisterGraphicColor<Text>("textColor", "textAlpha");
    AnimationProperties::Register("groupAlpha", {AnimationValueKind::Number, 1, false, Has<CanvasGroup>,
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
    AnimationProperties::Register("anchoredOffset",
                                  RectVector(&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, true));
    AnimationProperties::Register("sizeDelta", RectVector(&RectTransform::SizeDelta, &RectTransform::SetSizeDelta, false));
}

}  // namespace engine
