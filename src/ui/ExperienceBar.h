#pragma once
// The experience bar: a slider from 0 to 1 that follows the experience manager's progress
// towards the next level. Before its first frame it reads 0 and binds itself to the level's
// experience manager.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

namespace Orvane::GameUI {

class ExperienceBar : public engine::Component {
public:
    // Fields: "m_slider" (a Slider, required).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFirstFrame() override;

private:
    engine::Ref<engine::Slider> m_slider;
    engine::Subscription m_xpChanged;
};

}  // namespace Orvane::GameUI
