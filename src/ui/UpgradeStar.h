#pragma once
// One star of a card's row: yellow for a level taken or on offer, black for a level still to come.
// The red texture exists for the art but no menu shows it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>

namespace Orvane::GameUI {

class UpgradeStar : public engine::Component {
public:
    void SetYellowStar() { SetStar(m_yellowStar); }
    void SetBlackStar() { SetStar(m_blackStar); }
    void SetRedStar() { SetStar(m_redStar); }
    const engine::Sprite* Shown() const;

    // Fields: m_image (the star's Image; default the one on this object), m_blackStar,
    // m_yellowStar, m_redStar (sprites).
    void LoadFields(const engine::FieldReader& f) override;

private:
    void SetStar(const std::shared_ptr<const engine::Sprite>& sprite);
    engine::Image* StarImage() const;

    engine::Ref<engine::Image> m_image;
    std::shared_ptr<const engine::Sprite> m_blackStar;
    std::shared_ptr<const engine::Sprite> m_yellowStar;
    std::shared_ptr<const engine::Sprite> m_redStar;
};

}  // namespace Orvane::GameUI
