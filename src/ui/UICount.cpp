/*
 * Keeps the latest count and rewrites the label on each update, beginning with 0 so the loaded
 * text is replaced at creation.
 */
#include "src/ui/UICount.h"

#include "engine/assets/FieldReader.h"

namespace Orvane::GameUI {

void UICount::LoadFields(const engine::FieldReader& f) {
    f.Read("m_countText", m_countText);
    f.Read("m_suffix", m_suffix);
}

void UICount::OnCreated() { UpdateCount(0); }

void UICount::UpdateCount(int count) {
    m_count = count;
    if (engine::Text* text = m_countText.Get()) text->SetText(std::to_string(count) + m_suffix);
}

}  // namespace Orvane::GameUI
