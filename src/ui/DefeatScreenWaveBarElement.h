#pragma once
// One cell of the defeat screen's wave bar: its image takes the passed, not-passed or boss colour;
// an inactive cell hides its whole object (and a later state shows it again). The current-wave
// icon shows on the wave the run was lost in.

#include "engine/assets/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

#include <cstdint>

class DefeatScreenWaveBarElement : public engine::Component {
public:
    enum class DefeatScreenWaveBarElementState : int32_t { Inactive = 0, Passed = 1, NotPassed = 2, Boss = 3 };

    void SetState(DefeatScreenWaveBarElementState state, bool currentWave);
    DefeatScreenWaveBarElementState State() const { return m_state; }
    bool IsCurrentWave() const { return m_currentWave; }

    // Fields: "m_image" (Image), "m_passedColor", "m_notPassedColor", "m_bossColor" (colours),
    // "m_currentLevelIcone" (an object reference), all optional.
    void LoadFields(const engine::FieldReader& f) override;

private:
    engine::Ref<engine::Image> m_image;
    engine::Color m_passedColor;
    engine::Color m_notPassedColor;
    engine::Color m_bossColor;
    engine::Ref<engine::SceneObject> m_currentLevelIcone;
    DefeatScreenWaveBarElementState m_state = DefeatScreenWaveBarElementState::Inactive;
    bool m_currentWave = false;
};
