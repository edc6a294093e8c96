#pragma once
// An image element: a sprite (or a plain colour without one) stretched over its rectangle, tinted by
// its colour, shaded by the float properties of its material ("_Grey" greys it out, see
// render/Material.h), and optionally filled only in part, for bars and timers: horizontally,
// vertically or radially (a sweep around the centre) by a fill amount in 0..1.
//
// Materials are shared by pointer: images made from the same template name the same material, so
// code can tell a shared material from an image's own copy by comparing pointers. To change one
// image's look, give it a copy (GetMaterial()->Clone(), then SetMaterial); changing the shared one
// changes every image that shares it.

#include "engine/assets/FieldReader.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };
// Where the fill starts: horizontal fills from Left or Right, vertical from Bottom or Top, radial
// sweeps start pointing at the named edge.
enum class FillOrigin { Left, Right, Bottom, Top };

template <>
struct EnumNames<FillMethod> {
    static constexpr EnumName<FillMethod> k_names[] = {{"None", FillMethod::None},
                                                       {"Horizontal", FillMethod::Horizontal},
                                                       {"Vertical", FillMethod::Vertical},
                                                       {"Radial", FillMethod::Radial}};
};
template <>
struct EnumNames<FillOrigin> {
    static constexpr EnumName<FillOrigin> k_names[] = {
        {"Left", FillOrigin::Left}, {"Right", FillOrigin::Right}, {"Bottom", FillOrigin::Bottom}, {"Top", FillOrigin::Top}};
};

class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    // The material drawn with (shared or the image's own); never null.
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    // nullptr: the default sprite material.
    void SetMaterial(std::shared_ptr<Material> material);

    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    float FillAmount() const { return m_fillAmount; }
    // Clamped to 0..1; not a number reads 0 (a ratio of nothing to nothing shows empty).
    void SetFillAmount(float amount);
    FillOrigin GetFillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { m_fillOrigin = origin; }
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }


    bool PreferredSize(int axis, float& size) const override;
    void Draw(UIPainter& painter) const override;

    // Fields: "sprite" ("sprites/ui#button", see render/SpriteSheet.h), "color", "material" (a
    // name in the MaterialLibrary), "fillMethod", "fillAmount", "fillOrigin", "fillClockwise",
    // "raycastTarget".
    void LoadFields(const FieldReader& fields) override;

private:
    void DrawRadial(UIPainter& painter, Rect rect, Vector2 uvMin, Vector2 uvMax, Color color,
                    const MaterialEffect& effect) const;

    std::shared_ptr<const Sprite> m_sprite;
    std::shared_ptr<Material> m_material = Material::Default();
    FillMethod m_fillMethod = FillMethod::None;
    float m_fillAmount = 1.0f;
    FillOrigin m_fillOrigin = FillOrigin::Left;
    bool m_fillClockwise = true;
};

}  // namespace engine
