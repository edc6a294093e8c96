#pragma once
// The shop's detail popup for one row: the kind's name, its short description with the row's
// value in place of every "{value}", the long description, the price and, for the next row only,
// a buy button (greyed, but still pressable, when the saved diamonds fall short: the purchase then
// does nothing). A press of the buy button raises BuyClicked with the row shown.

#include "src/progression/MetaUpgradeListSO.h"
#include "src/progression/MetaUpgradeEnumList.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Orvane::MainMenu::UpgradeSelection {

class UpgradeSelectionPopup : public engine::Component {
public:
    engine::Event<const MetaUpgradeRow&> BuyClicked;

    void SetData(const MetaUpgradeRow& row, UpgradeButtonState state);
    // The short text with every "{value}" replaced by the value in its shortest form that reads
    // back to the same float, with "." whatever the locale (0.15 gives 0.15, 10 gives 10).
    static std::string FillValue(std::string_view text, float value);
    static std::string FormatValue(float value);

    const MetaUpgradeRow& Data() const { return m_data; }
    bool IsBuyButtonShown() const;
    engine::Button* BuyButton() const { return m_buyButtton.Get(); }
    engine::Image* BuyButtonBackground() const { return m_buyButtonBackground.Get(); }
    engine::Text* NameLabel() const { return m_name.Get(); }
    engine::Text* ShortDescriptionLabel() const { return m_shortDescription.Get(); }
    engine::Text* LongDescriptionLabel() const { return m_longDescription.Get(); }
    engine::Text* PriceLabel() const { return m_price.Get(); }

    // Fields: "m_name", "m_shortDescription", "m_longDescription", "m_price" (texts),
    // "m_buyBtnHolder" (object), "m_buyButtton", "m_buyButtonBackground" (image).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::Ref<engine::Text> m_name;
    engine::Ref<engine::Text> m_shortDescription;
    engine::Ref<engine::Text> m_longDescription;
    engine::Ref<engine::SceneObject> m_buyBtnHolder;
    engine::Ref<engine::Button> m_buyButtton;
    engine::Ref<engine::Image> m_buyButtonBackground;
    engine::Ref<engine::Text> m_price;

    MetaUpgradeRow m_data{};
    engine::Subscription m_buyPressed;
};

}  // namespace Orvane::MainMenu::UpgradeSelection
