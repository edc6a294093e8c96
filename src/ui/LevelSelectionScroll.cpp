/*
 * Builds the list of level buttons and keeps one of them centred and selected. Presses,
 * FocusOnOpen, a released drag and a rebuild all lead to SnapElement, the one place that selects a
 * button and sets the launch button to match. The drag handlers merely flip m_needSnap; OnFrame
 * reads it and lets ClosestToMiddle pick the button. Until GenerateButtons has made buttons, the
 * other calls find nothing to select.
 */
#include "src/ui/LevelSelectionScroll.h"

#include "src/save/PlayerSaveManager.h"
#include "src/ui/LevelSelectionButton.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Orvane::MainMenu::LevelSelection {

namespace {

// Corners 0 and 2 are taken as opposite ones, so their mean is the centre in world space: (0, 0)
// and (100, 40) give (50, 20).
engine::Vector3 Centre(const engine::RectTransform& rect) {
    const std::array<engine::Vector3, 4> corners = rect.WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void LevelSelectionScroll::LoadFields(const engine::FieldReader& f) {
    f.Read("m_scrollRect", m_scrollRect);
    f.Read("m_content", m_content);
    f.Read("m_launchButton", m_launchButton);
    f.Read("m_buttonPrefab", m_buttonPrefab);
    f.Read("m_minSpeedBeforeSnap", m_minSpeedBeforeSnap);
}

void LevelSelectionScroll::OnCreated() {
    if (engine::ScrollView* scroll = m_scrollRect.Get()) {
        m_dragBegan = scroll->DragBegan.Subscribe([this](const engine::PointerEvent&) { OnBeginDrag(); });
        m_dragEnded = scroll->DragEnded.Subscribe([this](const engine::PointerEvent&) { OnEndDrag(); });
    }
    // Nothing is selected yet, so nothing can be started.
    if (engine::Button* launch = m_launchButton.Get()) launch->SetInteractable(false);
}

// The handlers capture this, so they must not outlive the component.
void LevelSelectionScroll::OnDestroyed() {
    m_buttonClicks.clear();
    m_dragBegan.Reset();
    m_dragEnded.Reset();
}

// A new drag also cancels a snap still waiting for the list to slow down, so the list does not
// move under the finger.
void LevelSelectionScroll::OnBeginDrag() { m_needSnap = false; }
void LevelSelectionScroll::OnEndDrag() { m_needSnap = true; }

void LevelSelectionScroll::GenerateButtons(const std::vector<LevelRow>& rows) {
    // The click handlers go before the buttons they listen to. The selection is then cleared and
    // the launch button shut, so an early return below leaves nothing that could be started.
    m_buttonClicks.clear();
    for (const engine::Ref<LevelSelectionButton>& old : m_buttons)
        if (LevelSelectionButton* button = old.Get()) button->GetObject().Destroy();
    m_buttons.clear();
    m_selectedlevel.Reset();
    if (engine::Button* launch = m_launchButton.Get()) launch->SetInteractable(false);

    engine::RectTransform* content = m_content.Get();
    if (!m_buttonPrefab || !content) {
        if (!rows.empty()) engine::Log::Error("LevelSelectionScroll on '{}': m_buttonPrefab or m_content is not set", GetObject().Name());
        return;
    }
    const int64_t progression = std::max<int64_t>(0, PlayerSave::PlayerSaveManager::Instance().CurrentData().Progression);
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::SceneObject& created = m_buttonPrefab->Instantiate(content->GetObject());
        LevelSelectionButton* button = created.GetComponent<LevelSelectionButton>();
        // A prefab without the component costs its row a button: the stray object is removed and
        // the loop goes on, so m_buttons can be shorter than rows.
        if (!button) {
            engine::Log::Error("LevelSelectionScroll on '{}': m_buttonPrefab has no LevelSelectionButton", GetObject().Name());
            created.Destroy();
            continue;
        }
        // Progression is the index of the last open row. With 2 saved and five rows, rows 0, 1 and
        // 2 are open and 3 and 4 locked.
        button->InitializeButton(rows[i], static_cast<int64_t>(i) <= progression);
        m_buttonClicks.push_back(button->Clicked.Subscribe([this](LevelSelectionButton& clicked) { SnapElement(clicked); }));
        m_buttons.emplace_back(button);
    }
    std::string unlocked;
    for (const engine::Ref<LevelSelectionButton>& ref : m_buttons)
        if (const LevelSelectionButton* button = ref.Get(); button && button->Unlocked())
            unlocked += (unlocked.empty() ? "" : ", ") + button->AttachedData().Scene;
    engine::Log::Info("Levels unlocked: {}", unlocked.empty() ? "none" : unlocked);
    if (LevelSelectionButton* closest = ClosestToMiddle()) SnapElement(*closest);
}

// Stops at the first locked button, which relies on the open levels forming an unbroken run from
// the top, as GenerateButtons makes them. Buttons that no longer exist are skipped; with no open
// one the selection stays as it was.
void LevelSelectionScroll::FocusOnOpen() {
    LevelSelectionButton* lastOpen = nullptr;
    for (const engine::Ref<LevelSelectionButton>& ref : m_buttons) {
        LevelSelectionButton* button = ref.Get();
        if (!button) continue;
        if (!button->Unlocked()) break;
        lastOpen = button;
    }
    if (lastOpen) SnapElement(*lastOpen);
}

const LevelRow* LevelSelectionScroll::GetSelectedLevel() const {
    const LevelSelectionButton* selected = m_selectedlevel.Get();
    // Points into the selected button's own copy of the row, so it must not be kept across
    // GenerateButtons, which destroys the buttons.
    return selected ? &selected->AttachedData() : nullptr;
}

bool LevelSelectionScroll::IsSelectedLevelUnlocked() const {
    const LevelSelectionButton* selected = m_selectedlevel.Get();
    return selected && selected->Unlocked();
}

LevelSelectionButton* LevelSelectionScroll::ClosestToMiddle() const {
    const engine::ScrollView* scroll = m_scrollRect.Get();
    const engine::RectTransform* view = scroll ? scroll->GetComponent<engine::RectTransform>() : nullptr;
    if (!view) return nullptr;
    const engine::Vector3 middle = Centre(*view);
    LevelSelectionButton* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Ref<LevelSelectionButton>& ref : m_buttons) {
        LevelSelectionButton* button = ref.Get();
        const engine::RectTransform* rect = button ? button->RectTransform() : nullptr;
        if (!rect) continue;
        const engine::Vector3 d = Centre(*rect) - middle;
        // The squared distance ranks the same as the real one and saves a root. Buttons 90 above
        // and 90 below the middle both give 8100, and the strict comparison then keeps the earlier
        // one.
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (!best || distance < bestDistance) {
            best = button;
            bestDistance = distance;
        }
    }
    return best;
}

void LevelSelectionScroll::SnapElement(LevelSelectionButton& target) {
    // Centring reads the rectangles' positions, so pending layout has to be applied first, above
    // all for buttons just created.
    engine::Canvas::ForceUpdateCanvases();
    engine::RectTransform* content = m_content.Get();
    const engine::RectTransform* targetRect = target.RectTransform();
    if (content && targetRect) engine::CentreContentOn(m_scrollRect.Get(), *content, *targetRect);
    // The old button is deselected before the new one is selected; the other way round, snapping
    // to the button already selected would leave it unmarked.
    if (LevelSelectionButton* previous = m_selectedlevel.Get()) previous->SetSelectedLevel(false);
    m_selectedlevel.Reset(&target);
    target.SetSelectedLevel(true);
    if (engine::Button* launch = m_launchButton.Get()) launch->SetInteractable(target.Unlocked());
}

void LevelSelectionScroll::OnFrame() {
    if (!m_needSnap) return;
    const engine::ScrollView* scroll = m_scrollRect.Get();
    // Only vertical speed counts, in either direction. With a limit of 10, a speed of -12 or
    // exactly 10 waits for a later frame and -9.5 snaps now; without a scroll view there is no
    // wait.
    if (scroll && std::fabs(scroll->Velocity().y) >= m_minSpeedBeforeSnap) return;
    // Cleared before the snap, so each release leads to one snap at most.
    m_needSnap = false;
    if (LevelSelectionButton* closest = ClosestToMiddle()) SnapElement(*closest);
}

}  // namespace Orvane::MainMenu::LevelSelection
