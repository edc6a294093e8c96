/*
 * Turns two wave numbers into one state per cell: SetProgression gathers the cells from the child
 * objects on each call, picks a state by position and leaves showing it to the cell.
 */
#include "src/ui/DefeatScreenWaveBar.h"

#include "src/ui/DefeatScreenWaveBarElement.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"

#include <cstdint>

void DefeatScreenWaveBar::LoadFields(const engine::FieldReader& f) { f.Read("m_horizontalLayoutGroup", m_horizontalLayoutGroup); }

std::vector<DefeatScreenWaveBarElement*> DefeatScreenWaveBar::Cells() const {
    std::vector<DefeatScreenWaveBarElement*> cells;
    const engine::SceneObject& object = GetObject();
    // Children without the element are skipped, so an index counts cells, not children.
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* cell = object.Child(i).GetComponent<DefeatScreenWaveBarElement>()) cells.push_back(cell);
    return cells;
}

void DefeatScreenWaveBar::SetProgression(int waveCompleted, int waveCount) {
    using State = DefeatScreenWaveBarElement::DefeatScreenWaveBarElementState;
    const std::vector<DefeatScreenWaveBarElement*> cells = Cells();
    for (size_t index = 0; index < cells.size(); ++index) {
        const int i = static_cast<int>(index);
        // With 2 completed of 5 and 7 cells, cells 0 to 2 are Passed (2 with the icon), 3
        // NotPassed, 4 Boss, 5 and 6 Inactive.
        State state = State::Passed;
        // Compared in 64 bits: a count of INT_MIN must not wrap into the last cell.
        if (static_cast<int64_t>(i) == static_cast<int64_t>(waveCount) - 1) state = State::Boss;
        else if (i > waveCompleted) state = i < waveCount ? State::NotPassed : State::Inactive;
        cells[index]->SetState(state, i == waveCompleted);
    }
}
