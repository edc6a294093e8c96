#pragma once
// The defeat screen's wave bar: one cell per wave of the longest level (its child objects, in
// order, each with a DefeatScreenWaveBarElement); a level with fewer waves hides the rest. The
// last wave always shows the boss colour; the wave being fought when the run was lost shows as
// passed, with the current-wave icon.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutGroup.h"

#include <vector>

class DefeatScreenWaveBarElement;

class DefeatScreenWaveBar : public engine::Component {
public:
    void SetProgression(int waveCompleted, int waveCount);
    // The cells, in order (inactive ones included).
    std::vector<DefeatScreenWaveBarElement*> Cells() const;

    // Fields: "m_horizontalLayoutGroup" (optional; the layout places the shown cells each frame).
    void LoadFields(const engine::FieldReader& f) override;

private:
    engine::Ref<engine::HorizontalLayoutGroup> m_horizontalLayoutGroup;
};
