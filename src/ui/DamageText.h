#pragma once
// The floating damage number, pooled. For now it keeps the amount and element it was given; its
// text, colour and rise come with the interface.

#include "src/core/IPoolElement.h"
#include "src/progression/UpgradeEnums.h"

#include "engine/core/Component.h"

#include <optional>

namespace Orvane::GameUI::DamageText {

class DamageText : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    void PoolElementStart() override {}
    void PoolElementEnd() override {}

    void SetDamages(float damages, std::optional<Orvane::Upgrade::UpgradeElement> element) {
        m_damages = damages;
        m_element = element;
    }
    float Damages() const { return m_damages; }
    std::optional<Orvane::Upgrade::UpgradeElement> Element() const { return m_element; }

private:
    float m_damages = 0.0f;
    std::optional<Orvane::Upgrade::UpgradeElement> m_element;
};

}  // namespace Orvane::GameUI::DamageText
