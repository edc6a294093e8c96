#pragma once
// A life bar: a slider from 0 to 1 that follows a Damageable's life ratio. It reads 1 before its
// first frame. The Damageable is set in the file, or, for the interface's bars whose actors are
// made by the level root, named by "m_target": "Player" (the miner) or "Elevator".

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

#include <string>

namespace Orvane::Entity {
class Damageable;
}

namespace Orvane::GameUI {

class LifeBar : public engine::Component {
public:
    // Fields: "m_slider" (a Slider, required), "m_damageable" (a Damageable, optional),
    // "m_target" ("", "Player" or "Elevator").
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFirstFrame() override;

private:
    engine::Ref<engine::Slider> m_slider;
    engine::Ref<Orvane::Entity::Damageable> m_damageable;
    std::string m_target;
    engine::Subscription m_lifeUpdated;
};

}  // namespace Orvane::GameUI
