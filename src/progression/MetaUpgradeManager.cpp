/*
 * Works out what the shop's rows are worth and sells the next one. The saved progression is a
 * count that splits the row list: rows below it are bought and are summed by kind, the row at it
 * can be bought. BuyUpgrade() checks the request, changes the saved data in memory, writes it and
 * rolls back if the write fails; the analytics event comes last, so it reports only stored
 * purchases. The static LevelValue() reaches the manager through the scene root for callers that
 * hold no reference.
 */
#include "src/progression/MetaUpgradeManager.h"

#include "src/core/GameSceneManager.h"
#include "src/progression/GameAnalyticsEvent.h"
#include "src/save/PlayerSaveManager.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Orvane {

void MetaUpgradeManager::LoadFields(const engine::FieldReader& f) {
    f.Read("m_upgradeList", m_upgradeList);
    f.Read("m_upgradeDisplayDictionary", m_upgradeDisplayDictionary);
}

void MetaUpgradeManager::OnCreated() {
    if (!m_upgradeList)
        engine::Log::Warning("MetaUpgradeManager on '{}': no m_upgradeList; every meta-upgrade is worth 0 and the shop is empty",
                             GetObject().Name());
    if (!m_upgradeDisplayDictionary)
        engine::Log::Warning("MetaUpgradeManager on '{}': no m_upgradeDisplayDictionary; the shop has no texts or icons",
                             GetObject().Name());
}

void MetaUpgradeManager::SetData(std::shared_ptr<const MetaUpgradeListSO> upgradeList,
                                 std::shared_ptr<const MetaUpgradeDisplayDictionarySO> upgradeDisplayDictionary) {
    m_upgradeList = std::move(upgradeList);
    m_upgradeDisplayDictionary = std::move(upgradeDisplayDictionary);
}

const std::vector<MetaUpgradeRow>& MetaUpgradeManager::MetaUpgrades() const {
    // The method returns a reference, so the empty case needs a vector that outlives the call.
    static const std::vector<MetaUpgradeRow> k_none;
    return m_upgradeList ? m_upgradeList->MetaUpgrades : k_none;
}

int32_t MetaUpgradeManager::GetProgression() {
    return std::max(PlayerSave::PlayerSaveManager::Instance().CurrentData().MetaShopProgression, 0);
}

float MetaUpgradeManager::LevelValue(MetaUpgradeEnumList upgrade) {
    const GameSceneManager* root = GameSceneManager::Instance();
    return root && root->MetaUpgradeManager() ? root->MetaUpgradeManager()->GetValueForUpgrade(upgrade) : 0.0f;
}

float MetaUpgradeManager::GetValueForUpgrade(MetaUpgradeEnumList upgrade) const {
    const auto& rows = MetaUpgrades();
    if (rows.empty()) return 0.0f;
    // The progression can exceed the list, for example 12 saved against 10 rows; the clamp keeps
    // the loop inside it. The cast relies on GetProgression() never being negative: a negative
    // count would turn huge and count every row as bought.
    const size_t bought = std::min(static_cast<size_t>(GetProgression()), rows.size());
    float sum = 0.0f;
    // With rows PlayerHP 10, PlayerSpeed 1, PlayerHP 5 and two bought, PlayerHP gives 10; with
    // three bought it gives 15.
    for (size_t i = 0; i < bought; ++i)
        if (rows[i].Upgrade == upgrade) sum += rows[i].Value;
    return sum;
}

std::optional<int32_t> MetaUpgradeManager::GetUpgradePrice(int index) const {
    const auto& rows = MetaUpgrades();
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return std::nullopt;
    return rows[static_cast<size_t>(index)].Price;
}

std::shared_ptr<const MetaUpgradeDisplaySO> MetaUpgradeManager::GetMetaUpgradeDisplayData(MetaUpgradeEnumList upgrade) const {
    if (!m_upgradeDisplayDictionary) return nullptr;
    for (const auto& row : m_upgradeDisplayDictionary->Dictionary)
        if (row.Upgrade == upgrade) return row.DisplayData;
    return nullptr;
}

UpgradeButtonState MetaUpgradeManager::GetRowState(int index) const {
    // With 3 rows bought, index 2 is Unlocked, 3 is NextToBuy and 4 is Locked. The index is
    // compared with the progression alone, not with the length of the list.
    const int32_t bought = GetProgression();
    if (index < bought) return UpgradeButtonState::Unlocked;
    return index == bought ? UpgradeButtonState::NextToBuy : UpgradeButtonState::Locked;
}

MetaUpgradeManager::PurchaseResult MetaUpgradeManager::BuyUpgrade(int index, GameAnalyticsEvent* analytics) {
    const auto& rows = MetaUpgrades();
    const int32_t next = GetProgression();
    // The order of the tests matters: next is never negative, so an index equal to it can be cast.
    // When all 10 of 10 rows are bought, index 10 equals next and the second test refuses it.
    if (index != next || static_cast<size_t>(index) >= rows.size()) {
        engine::Log::Warning("meta-upgrade purchase refused: row {} is not the next to buy (rows bought: {} of {})", index,
                             next, rows.size());
        return PurchaseResult::NotNextRow;
    }
    const MetaUpgradeRow& row = rows[static_cast<size_t>(index)];
    if (row.Price < 0) {
        engine::Log::Warning("meta-upgrade purchase refused: row {} has a negative price ({})", index, row.Price);
        return PurchaseResult::NegativePrice;
    }

    auto& save = PlayerSave::PlayerSaveManager::Instance();
    // A copy taken before either change, so the rollback restores progression and diamonds
    // together.
    const PlayerSave::PlayerSaveStruct before = save.CurrentData();
    const int32_t diamonds = before.DiamondAmount;
    if (diamonds < row.Price) return PurchaseResult::TooFewDiamonds;

    save.IncMetaShopProgression();
    save.UpdateDiamondAmount(diamonds - row.Price);
    if (!save.SaveCurrentData()) {
        // A purchase that is not on disk would be lost at the next launch while the diamonds were
        // already spent in play: undo it so the player can try again.
        save.RestoreCurrentData(before);
        engine::Log::Warning("meta-upgrade purchase of row {} undone: the save could not be written", index);
        return PurchaseResult::SaveFailed;
    }
    if (analytics) analytics->MetaUpgradeBought(row.Price, "MetaUpgrade_" + std::to_string(index));
    return PurchaseResult::Bought;
}

}  // namespace Orvane
