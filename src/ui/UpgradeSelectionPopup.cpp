/*
 * Fills the detail popup from one row and reports a buy press to its listeners. SetData writes the
 * texts, tints the buy button and stores the row; the handler subscribed in OnCreated later raises
 * BuyClicked with that stored row. No purchase is made here, and a change in diamonds shows only
 * after the next SetData.
 */
#include "src/ui/UpgradeSelectionPopup.h"

#include "src/core/MainMenuSceneManager.h"
#include "src/progression/MetaUpgradeDisplaySO.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/save/PlayerSaveManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <charconv>
#include <memory>

namespace Orvane::MainMenu::UpgradeSelection {

void UpgradeSelectionPopup::LoadFields(const engine::FieldReader& f) {
    f.Read("m_name", m_name);
    f.Read("m_shortDescription", m_shortDescription);
    f.Read("m_longDescription", m_longDescription);
    f.Read("m_buyBtnHolder", m_buyBtnHolder);
    f.Read("m_buyButtton", m_buyButtton);
    f.Read("m_buyButtonBackground", m_buyButtonBackground);
    f.Read("m_price", m_price);
}

void UpgradeSelectionPopup::OnCreated() {
    // The handler reads m_data at the time of the press, so one subscription serves whichever row
    // is shown.
    if (engine::Button* buy = m_buyButtton.Get()) m_buyPressed = buy->Clicked.Subscribe([this] { BuyClicked.Raise(m_data); });
}

void UpgradeSelectionPopup::OnDestroyed() { m_buyPressed.Reset(); }

std::string UpgradeSelectionPopup::FormatValue(float value) {
    // to_chars ignores the locale and gives the shortest text that reads back to the same float.
    std::array<char, 32> buffer{};
    // The shortest form of a float fits well within 32 characters, so no error is checked.
    // to_chars writes no terminator, hence the length taken from result.ptr.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string UpgradeSelectionPopup::FillValue(std::string_view text, float value) {
    const std::string_view placeholder = MetaUpgradeDisplaySO::k_valuePlaceholder;
    const std::string shown = FormatValue(value);
    std::string filled;
    size_t from = 0;
    // For "+{value}%" and 10 the placeholder is found at 1, "+" and "10" are appended, from
    // becomes 8 and the tail "%" gives "+10%". The search runs on the source text, so inserted
    // text is never searched.
    for (size_t at = text.find(placeholder); at != std::string_view::npos; at = text.find(placeholder, from)) {
        filled.append(text.substr(from, at - from));
        filled += shown;
        from = at + placeholder.size();
    }
    filled.append(text.substr(from));
    return filled;
}

bool UpgradeSelectionPopup::IsBuyButtonShown() const {
    const engine::SceneObject* holder = m_buyBtnHolder.Get();
    return holder && holder->ActiveSelf();
}

void UpgradeSelectionPopup::SetData(const MetaUpgradeRow& row, UpgradeButtonState state) {
    const MainMenuSceneManager* root = MainMenuSceneManager::Instance();
    const MetaUpgradeManager* shop = root ? root->MetaUpgradeManager() : nullptr;
    const auto display = shop ? shop->GetMetaUpgradeDisplayData(row.Upgrade) : nullptr;
    // Without display data the texts are emptied, so none stays from the row shown before; the
    // price comes from the row and is still written.
    if (engine::Text* name = m_name.Get()) name->SetText(display ? display->Name : std::string{});
    if (engine::Text* text = m_shortDescription.Get())
        text->SetText(display ? FillValue(display->ShortDescription, row.Value) : std::string{});
    if (engine::Text* text = m_longDescription.Get()) text->SetText(display ? display->LongDescription : std::string{});
    if (engine::Text* price = m_price.Get()) price->SetText(std::to_string(row.Price));

    if (engine::Image* background = m_buyButtonBackground.Get(); background && background->GetMaterial()) {
        const int32_t diamonds = PlayerSave::PlayerSaveManager::Instance().CurrentData().DiamondAmount;
        // The tint goes on a clone, because other images may share this material.
        std::shared_ptr<engine::Material> copy = background->GetMaterial()->Clone();
        copy->SetFloat(engine::Material::k_grey, diamonds < row.Price ? 1.0f : 0.0f);
        background->SetMaterial(std::move(copy));
    }
    m_data = row;
    if (engine::SceneObject* holder = m_buyBtnHolder.Get()) holder->SetActive(state == UpgradeButtonState::NextToBuy);
}

}  // namespace Orvane::MainMenu::UpgradeSelection
