#pragma once
// The level selection: a vertical list of level buttons, one per row of the level list, that
// snaps the button nearest to its middle. With a saved progression of n the first n + 1 levels are
// open (a negative progression counts as 0, so the first level is always open). The launch button
// is interactable exactly while the selected level is open. A drag clears the snap; its release
// asks for one, made once the list has slowed below m_minSpeedBeforeSnap; a press on a button
// snaps to it at once.
//
// With no rows there is nothing to select: GetSelectedLevel() is null and nothing can be started.

#include "src/data/LevelsInformationSO.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace Orvane::MainMenu::LevelSelection {

class LevelSelectionButton;

class LevelSelectionScroll : public engine::Component {
public:
    // Replaces the buttons with one per row, in row order, then snaps to the one nearest the middle.
    void GenerateButtons(const std::vector<LevelRow>& rows);
    // Snaps to the highest open level.
    void FocusOnOpen();
    // The row of the selected button; null while none is selected.
    const LevelRow* GetSelectedLevel() const;
    LevelSelectionButton* SelectedButton() const { return m_selectedlevel.Get(); }
    bool IsSelectedLevelUnlocked() const;
    engine::Button* LaunchButton() const { return m_launchButton.Get(); }

    void OnBeginDrag();
    void OnEndDrag();
    bool NeedsSnap() const { return m_needSnap; }

    const std::vector<engine::Ref<LevelSelectionButton>>& Buttons() const { return m_buttons; }
    // Brings the target to the middle of the view and selects it.
    void SnapElement(LevelSelectionButton& target);
    // The first button whose centre is strictly nearest the view's centre; null without buttons.
    LevelSelectionButton* ClosestToMiddle() const;

    // Fields: "m_scrollRect", "m_content" (the list's RectTransform), "m_launchButton",
    // "m_buttonPrefab", "m_minSpeedBeforeSnap" (default 10).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    engine::Ref<engine::ScrollView> m_scrollRect;
    engine::Ref<engine::RectTransform> m_content;
    engine::Ref<engine::Button> m_launchButton;
    std::shared_ptr<const engine::ObjectTemplate> m_buttonPrefab;
    float m_minSpeedBeforeSnap = 10.0f;

    bool m_needSnap = false;
    std::vector<engine::Ref<LevelSelectionButton>> m_buttons;
    std::vector<engine::Subscription> m_buttonClicks;
    engine::Ref<LevelSelectionButton> m_selectedlevel;
    engine::Subscription m_dragBegan;
    engine::Subscription m_dragEnded;
};

}  // namespace Orvane::MainMenu::LevelSelection
