#pragma once
// The permanent upgrades bought in the shop. Each bought row of the shop list adds its value to its
// kind; how many rows are bought is read from the saved progress every time, so the manager keeps
// no state of its own. Gameplay reads a kind once when a level starts; the menu reads the rows, their
// states and display data, and buys the next row.
//
// A negative saved progression counts as nothing bought. Without a shop list every kind is 0 and
// there is nothing to buy (warned when the manager is created).

#include "src/progression/MetaUpgradeDisplayDictionarySO.h"
#include "src/progression/MetaUpgradeDisplaySO.h"
#include "src/progression/MetaUpgradeEnumList.h"
#include "src/progression/MetaUpgradeListSO.h"

#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Orvane {

class GameAnalyticsEvent;

class MetaUpgradeManager : public engine::Component {
public:
    enum class PurchaseResult {
        Bought,
        TooFewDiamonds,  // silently nothing, as when the player simply cannot afford it
        NotNextRow,      // refused and logged: rows are bought in order, and there is no row past the end
        NegativePrice,   // refused and logged: buying would add diamonds
        SaveFailed,      // the save could not be written: undone in memory, no event, logged
    };

    void LoadFields(const engine::FieldReader& f) override;

    // The shop rows in purchase order; empty without a list.
    const std::vector<MetaUpgradeRow>& MetaUpgrades() const;

    // The summed value of the bought rows of that kind, in row order; 0 when none is bought.
    float GetValueForUpgrade(MetaUpgradeEnumList upgrade) const;
    // The same for the running level's shop; 0 outside a level.
    static float LevelValue(MetaUpgradeEnumList upgrade);
    // The price of row `index`; nullopt for an index outside the rows.
    std::optional<int32_t> GetUpgradePrice(int index) const;
    // The display record of the kind's first dictionary row; null when none has it.
    std::shared_ptr<const MetaUpgradeDisplaySO> GetMetaUpgradeDisplayData(MetaUpgradeEnumList upgrade) const;
    // Bought below the progression, next to buy at it, locked above it.
    UpgradeButtonState GetRowState(int index) const;

    // Buys row `index` when it is the next row and the saved diamonds cover its price: the
    // progression advances, the price is taken off, the save file is written at once and the
    // purchase event goes to `analytics` (when given). When the save cannot be written the
    // purchase is undone in memory (diamonds and rows as before) and no event is sent.
    PurchaseResult BuyUpgrade(int index, GameAnalyticsEvent* analytics);

    // Replaces the editor-set data (tools and tests).
    void SetData(std::shared_ptr<const MetaUpgradeListSO> upgradeList,
                 std::shared_ptr<const MetaUpgradeDisplayDictionarySO> upgradeDisplayDictionary);

protected:
    void OnCreated() override;

private:
    // The rows bought, from the saved progress; never negative.
    static int32_t GetProgression();

    std::shared_ptr<const MetaUpgradeListSO> m_upgradeList;
    std::shared_ptr<const MetaUpgradeDisplayDictionarySO> m_upgradeDisplayDictionary;
};

}  // namespace Orvane
