#include "src/ui/ChoiceButton.h"

#include "src/core/GameSceneManager.h"
#include "src/defences/AbstractTower.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/TowerUpgradeManager.h"
#include "src/progression/UpgradeList.h"
#include "src/ui/UpgradeStar.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Orvane::GameUI {
namespace {

void ReadBackgrounds(const engine::FieldReader& f, std::string_view name, ChoiceButton::BackgroundsData& out) {
    if (!f.Has(name)) return;
    const engine::FieldReader sub = f.Sub(name);
    engine::ReadSpriteField(sub, "m_commonSprite", out.m_commonSprite);
    engine::ReadSpriteField(sub, "m_rareSprite", out.m_rareSprite);
    engine::ReadSpriteField(sub, "m_epicSprite", out.m_epicSprite);
}

// The list a card's stars count: the miner's, or that of the tower tagged as being upgraded.
const Orvane::Upgrade::UpgradeList* ListOf(const ChoiceOptionSO* card) {
    using namespace Orvane::Upgrade;
    if (const auto* player = dynamic_cast<const ChoiceOptionPlayerUpgradeSO*>(card))
        return PlayerUpgradeManager::LevelList(player->Upgrade);
    const auto* tower = dynamic_cast<const ChoiceOptionTowerUpgradeSO*>(card);
    if (!tower) return nullptr;
    const engine::SceneObject* tagged = engine::SceneManager::FindWithTag(TowerUpgradeManager::k_upgradingTowerTag);
    if (!tagged) return nullptr;
    const auto* abstractTower = tagged->GetComponentInChildren<Orvane::Construction::Tower::AbstractTower>();
    const TowerUpgradeManager* manager = abstractTower ? abstractTower->UpgradeManager() : nullptr;
    if (!manager) manager = tagged->GetComponentInChildren<TowerUpgradeManager>();
    return manager ? manager->GetUpgradeList(tower->Upgrade) : nullptr;
}

// The smallest size a card's text shrinks to, as a share of its template's size: below it the text
// would no longer read on a phone, and a longer text runs past its card instead.
constexpr float k_smallestTextShare = 0.5f;

bool FitsItsRect(const engine::Text& text) {
    const auto* rect = text.GetComponent<engine::RectTransform>();
    if (!rect) return true;
    const engine::Vector2 size = rect->Size();
    if (text.PreferredHeight() > size.y + 0.01f) return false;
    // A word longer than the width keeps a line of its own and runs out sideways.
    const int px = std::max(1, static_cast<int>(std::lround(text.FontSize())));
    const float toCanvas = text.FontSize() / static_cast<float>(px);
    for (const std::string& line : text.Lines())
        if (engine::Font::LineWidth(line, px, text.Style()) * toCanvas > size.x + 0.01f) return false;
    return true;
}

// Sets the text at its template's size, then shrinks it a step at a time until it fits its rect.
void SetFittedText(engine::Text& text, float& templateSize, const std::string& value) {
    if (templateSize <= 0.0f) templateSize = text.FontSize();
    text.SetText(value);
    text.SetFontSize(templateSize);
    const float smallest = templateSize * k_smallestTextShare;
    for (float size = templateSize - 1.0f; size >= smallest && !FitsItsRect(text); size -= 1.0f) text.SetFontSize(size);
}

}  // namespace

std::shared_ptr<const engine::Sprite> ChoiceButton::BackgroundsData::GetSprite(Orvane::Upgrade::UpgradeRarity rarity) const {
    using R = Orvane::Upgrade::UpgradeRarity;
    switch (rarity) {
        case R::Common: return m_commonSprite;
        case R::Rare: return m_rareSprite;
        case R::Epic: return m_epicSprite;
        case R::Debug: break;
    }
    return nullptr;
}

void ChoiceButton::LoadFields(const engine::FieldReader& f) {
    f.Read("m_button", m_button);
    f.Read("m_name", m_name);
    f.Read("m_description", m_description);
    f.Read("m_icon", m_icon);
    f.Read("m_starPrefab", m_starPrefab);
    f.Read("m_starHolder", m_starHolder);
    f.Read("m_verticalLayerGroup", m_verticalLayerGroup);
    f.Read("m_background", m_background);
    ReadBackgrounds(f, "m_playerUpgradeBackgrounds", m_playerUpgradeBackgrounds);
    ReadBackgrounds(f, "m_towerUpgradeBackground", m_towerUpgradeBackground);
    f.Read("m_towerCardTopOffset", m_towerCardTopOffset);
}

void ChoiceButton::InitializeButton(const ChoiceOptionSO* choiceOptionData) {
    engine::Button* button = m_button.Get();
    if (!button) button = GetComponent<engine::Button>();
    if (button) {
        m_click = button->Clicked.Subscribe([this] { OnChoiceOptionSelected(); });
        // Not to be tapped while it waits unseen for its entrance.
        button->SetInteractable(false);
    }
    m_assignedData = choiceOptionData;
    UpdateCardData();
    UpdateCardBackground();
}

void ChoiceButton::UpdateCardData() {
    if (!m_assignedData) return;
    if (engine::Text* name = m_name.Get()) SetFittedText(*name, m_nameFontSize, m_assignedData->Name);
    if (engine::Text* description = m_description.Get())
        SetFittedText(*description, m_descriptionFontSize, m_assignedData->Description);
    // A card without a picture leaves its place empty rather than a blank square.
    if (engine::Image* icon = m_icon.Get()) {
        icon->SetSprite(m_assignedData->Icon);
        icon->SetEnabled(m_assignedData->Icon != nullptr);
    }
    UpdateStars();
}

void ChoiceButton::UpdateCardBackground() {
    engine::Image* background = m_background.Get();
    engine::VerticalLayoutGroup* content = m_verticalLayerGroup.Get();
    const auto setTop = [content](float top) {
        if (!content) return;
        engine::Padding padding = content->GetPadding();
        padding.Top = top;
        content->SetPadding(padding);
    };
    if (dynamic_cast<const ChoiceOptionTowerSO*>(m_assignedData)) {
        if (background) background->SetSprite(m_towerUpgradeBackground.m_commonSprite);
        setTop(static_cast<float>(m_towerCardTopOffset));
    } else if (const auto* tower = dynamic_cast<const ChoiceOptionTowerUpgradeSO*>(m_assignedData)) {
        if (background) background->SetSprite(m_towerUpgradeBackground.GetSprite(tower->Rarity));
        setTop(static_cast<float>(m_towerCardTopOffset));
    } else if (const auto* player = dynamic_cast<const ChoiceOptionPlayerUpgradeSO*>(m_assignedData)) {
        if (background) background->SetSprite(m_playerUpgradeBackgrounds.GetSprite(player->Rarity));
        setTop(0.0f);
    }
}

void ChoiceButton::UpdateStars() {
    m_yellowStars = 0;
    m_blackStars = 0;
    engine::RectTransform* holderRect = m_starHolder.Get();
    if (!holderRect) return;
    engine::SceneObject& holder = holderRect->GetObject();
    for (size_t i = holder.ChildCount(); i > 0; --i) holder.Child(i - 1).Destroy();
    // A card without stars (a tower kind) gives their row's room to its description.
    holder.SetActive(false);

    const Orvane::Upgrade::UpgradeList* list = ListOf(m_assignedData);
    if (!list || !m_starPrefab) return;
    int visible = 0;
    int masked = 0;
    list->GetVariablesForStars(visible, masked);
    // A list at its last level offers no card; its counts would run past the row.
    if (visible > list->Count() || masked < 0) return;
    for (int i = 0; i < visible + masked; ++i) {
        engine::SceneObject& star = m_starPrefab->Instantiate(holder);
        if (UpgradeStar* s = star.GetComponent<UpgradeStar>()) i < visible ? s->SetYellowStar() : s->SetBlackStar();
    }
    m_yellowStars = visible;
    m_blackStars = masked;
    holder.SetActive(visible + masked > 0);
}

void ChoiceButton::Arrive() {
    engine::Button* button = m_button.Get();
    if (!button) button = GetComponent<engine::Button>();
    if (button) button->SetInteractable(true);
    std::vector<engine::Animator*> animators;
    GetObject().GetComponentsInChildren<engine::Animator>(animators, true);
    for (engine::Animator* animator : animators) animator->SetTrigger("t_arrive");
}

void ChoiceButton::OnChoiceOptionSelected() { ChoiceOptionSelected.Raise(m_assignedData); }

}  // namespace Orvane::GameUI
