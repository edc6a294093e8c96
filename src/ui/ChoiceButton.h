#pragma once
// One card of the choice panel: name, description, icon, a background by card kind and rarity,
// and for upgrade cards a row of stars, yellow for the levels taken plus the one on offer and black
// for the levels after it. A tower card's content sits lower (m_towerCardTopOffset) under the
// tower frame; a card without stars hides their row. Pressing the card raises ChoiceOptionSelected
// with its data. The name and the
// description shrink from their template's size until they fit their rectangles (down to half
// that size), so long texts stay on the card at every window shape.

#include "src/data/ChoiceOptionSO.h"
#include "src/progression/UpgradeEnums.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Orvane::GameUI {

class ChoiceButton : public engine::Component {
public:
    struct BackgroundsData {
        std::shared_ptr<const engine::Sprite> m_commonSprite;
        std::shared_ptr<const engine::Sprite> m_rareSprite;
        std::shared_ptr<const engine::Sprite> m_epicSprite;

        // None for Debug.
        std::shared_ptr<const engine::Sprite> GetSprite(Orvane::Upgrade::UpgradeRarity rarity) const;
    };

    void InitializeButton(const ChoiceOptionSO* choiceOptionData);
    const ChoiceOptionSO* AssignedData() const { return m_assignedData; }
    // The press of the card (also what its button's click does).
    void Press() { OnChoiceOptionSelected(); }
    // Starts the card's entrance (trigger "t_arrive" of the animators on the card); the card's
    // button takes taps only from then on.
    void Arrive();

    // The stars made for this card: yellow, then black.
    int YellowStarCount() const { return m_yellowStars; }
    int BlackStarCount() const { return m_blackStars; }
    engine::Image* Background() const { return m_background.Get(); }
    engine::Image* IconImage() const { return m_icon.Get(); }
    engine::Text* NameText() const { return m_name.Get(); }
    engine::Text* DescriptionText() const { return m_description.Get(); }
    engine::VerticalLayoutGroup* Content() const { return m_verticalLayerGroup.Get(); }

    engine::Event<const ChoiceOptionSO*> ChoiceOptionSelected;

    // Fields: m_button, m_name, m_description (Text), m_icon (Image), m_starPrefab (template with
    // an UpgradeStar), m_starHolder (RectTransform), m_verticalLayerGroup, m_background (Image),
    // m_playerUpgradeBackgrounds and m_towerUpgradeBackground ({m_commonSprite, m_rareSprite,
    // m_epicSprite}), m_towerCardTopOffset (default 50).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnDestroyed() override { m_click.Reset(); }

private:
    void UpdateCardData();
    void UpdateCardBackground();
    void UpdateStars();
    void OnChoiceOptionSelected();

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_name;
    engine::Ref<engine::Text> m_description;
    engine::Ref<engine::Image> m_icon;
    std::shared_ptr<const engine::ObjectTemplate> m_starPrefab;
    engine::Ref<engine::RectTransform> m_starHolder;
    const ChoiceOptionSO* m_assignedData = nullptr;
    engine::Ref<engine::VerticalLayoutGroup> m_verticalLayerGroup;
    engine::Ref<engine::Image> m_background;
    BackgroundsData m_playerUpgradeBackgrounds;
    BackgroundsData m_towerUpgradeBackground;
    int m_towerCardTopOffset = 50;

    float m_nameFontSize = 0.0f;         // the template's, read at the first text set
    float m_descriptionFontSize = 0.0f;
    int m_yellowStars = 0;
    int m_blackStars = 0;
    engine::Subscription m_click;
};

}  // namespace Orvane::GameUI
