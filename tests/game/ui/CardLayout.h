#pragma once
// Layout checks of a choice card shared by the panel and card tests.

#include "src/ui/ChoiceButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gametest {

// Whether the card's column (padding, every shown part and the spacing between) fits its height.
inline testing::AssertionResult ColumnFits(const Orvane::GameUI::ChoiceButton& button) {
    const engine::VerticalLayoutGroup& column = *button.Content();
    const engine::SceneObject& face = column.GetObject();
    float used = column.GetPadding().Top + column.GetPadding().Bottom;
    int shown = 0;
    for (size_t i = 0; i < face.ChildCount(); ++i) {
        if (!face.Child(i).ActiveSelf()) continue;
        used += face.Child(i).GetComponent<engine::RectTransform>()->Size().y;
        ++shown;
    }
    used += column.Spacing() * static_cast<float>(std::max(shown - 1, 0));
    const float height = face.GetComponent<engine::RectTransform>()->Size().y;
    if (used > height + 0.01f) return testing::AssertionFailure() << "the column takes " << used << " of " << height;
    return testing::AssertionSuccess();
}

}  // namespace gametest
