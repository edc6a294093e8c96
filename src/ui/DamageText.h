#pragma once
// The floating damage number, pooled: taken at a hit, it shows the amount (in the element's colour
// when the hit carried one), rises by m_distance and fades out over m_duration seconds of scaled
// time, so a pause freezes it, then returns to its pool.

#include "src/core/IPoolElement.h"
#include "src/progression/UpgradeEnums.h"

#include "engine/assets/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class FieldReader;
class TextLabel;
}  // namespace engine

namespace Orvane::Pool {
class PoolComponent;
}

namespace Orvane::GameUI::DamageText {

// The label of an amount: at least one integer digit and at most one decimal, rounded half away
// from zero on the amount's shortest decimal form (2.26 is "2.3", 0.35 is "0.4", 2.04 is "2"), "."
// as the separator whatever the locale, never "-0". Not a number reads "0" (such a hit does
// nothing), the infinities "∞" and "-∞".
std::string FormatDamages(float damages);

class DamageText : public engine::Component, public Orvane::Pool::IPoolElement {
public:
    struct ElementColor {
        Orvane::Upgrade::UpgradeElement Element = Orvane::Upgrade::UpgradeElement::Fire;
        engine::Color Color = engine::Color::White();
        // "Element" and "Color", both required.
        void LoadFields(const engine::FieldReader& f);
    };

    static constexpr float k_defaultDuration = 1.0f;
    static constexpr float k_defaultDistance = 1.0f;

    // Fields: "m_text" (a TextLabel, required), "m_poolComponent" (required), "m_duration"
    // (seconds, 0 or more, default 1), "m_distance" (world units, finite, default 1),
    // "m_elementColors" (a list of {"Element", "Color"}, a later entry for an element winning).
    void LoadFields(const engine::FieldReader& f) override;

    // An empty label in opaque white.
    void PoolElementStart() override;
    // Stops the rise if it still runs.
    void PoolElementEnd() override;

    // Shows the amount and starts the rise from where the object stands. A second call in one
    // activation starts again from the current place rather than running two rises at once.
    void SetDamages(float damages, std::optional<Orvane::Upgrade::UpgradeElement> element);
    float Damages() const { return m_damages; }
    std::optional<Orvane::Upgrade::UpgradeElement> Element() const { return m_element; }
    float Duration() const { return m_duration; }
    float Distance() const { return m_distance; }

protected:
    void OnCreated() override;

private:
    engine::Routine Rise();

    engine::Ref<engine::TextLabel> m_text;
    float m_duration = k_defaultDuration;
    float m_distance = k_defaultDistance;
    std::vector<ElementColor> m_elementColors;
    engine::Ref<Orvane::Pool::PoolComponent> m_poolComponent;
    std::map<Orvane::Upgrade::UpgradeElement, engine::Color> m_colorLookup;

    float m_damages = 0.0f;
    std::optional<Orvane::Upgrade::UpgradeElement> m_element;
    engine::RoutineHandle m_rise;
};

}  // namespace Orvane::GameUI::DamageText
