/*
 * Shows a star by putting one of three loaded sprites on an image. StarImage chooses the image for
 * both writing and reading, so Shown reports what the image holds now, not the last star asked
 * for.
 */
#include "src/ui/UpgradeStar.h"

#include "engine/assets/FieldReader.h"
#include "engine/render/SpriteSheet.h"

namespace Orvane::GameUI {

void UpgradeStar::LoadFields(const engine::FieldReader& f) {
    f.Read("m_image", m_image);
    engine::ReadSpriteField(f, "m_blackStar", m_blackStar);
    engine::ReadSpriteField(f, "m_yellowStar", m_yellowStar);
    engine::ReadSpriteField(f, "m_redStar", m_redStar);
}

engine::Image* UpgradeStar::StarImage() const {
    if (engine::Image* image = m_image.Get()) return image;
    return GetComponent<engine::Image>();
}

const engine::Sprite* UpgradeStar::Shown() const {
    const engine::Image* image = StarImage();
    // The pointer is borrowed and does not keep the sprite alive.
    return image ? image->GetSprite().get() : nullptr;
}

void UpgradeStar::SetStar(const std::shared_ptr<const engine::Sprite>& sprite) {
    if (engine::Image* image = StarImage()) image->SetSprite(sprite);
}

}  // namespace Orvane::GameUI
