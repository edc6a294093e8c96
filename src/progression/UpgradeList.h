#pragma once
// The levels of one upgrade kind in the order they are taken, and how far the owner has come.
// It views the record array of its list record (no copy); the manager that made it keeps that
// record alive. The index only moves forward, one level per Upgrade(), and never past the last
// level. Appliers subscribe to Upgraded and read GetCurrentUpgrade().

#include "src/data/ChoiceOptionSO.h"
#include "src/progression/AbstractUpgrade.h"

#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace Orvane::Upgrade {

class UpgradeList {
public:
    // `owner` keeps the records alive for as long as the list lives.
    UpgradeList(std::vector<const AbstractUpgrade*> list, std::shared_ptr<const void> owner);

    template <typename R>
    static std::unique_ptr<UpgradeList> Of(const std::vector<R>& records, std::shared_ptr<const void> owner) {
        std::vector<const AbstractUpgrade*> list;
        list.reserve(records.size());
        for (const R& record : records) list.push_back(&record);
        return std::make_unique<UpgradeList>(std::move(list), std::move(owner));
    }

    UpgradeList(const UpgradeList&) = delete;
    UpgradeList& operator=(const UpgradeList&) = delete;

    // The last level taken; null before the first.
    const AbstractUpgrade* GetCurrentUpgrade() const;
    // The current record as its kind; null before the first level or when it is another kind.
    template <typename R>
    const R* GetCurrentUpgradeAs() const {
        return dynamic_cast<const R*>(GetCurrentUpgrade());
    }
    bool HasMoreUpgrade() const;
    // The card of the next level; null when there is no next level.
    const ChoiceOptionUpgradeSO* GetNextUpgradeChoice() const;
    // Takes the next level and raises Upgraded with it. At the last level it does nothing: moving
    // the index past the end would drop every applier back to its base value.
    void Upgrade();
    // Raises Upgraded with `newStats`.
    void OnUpgraded(const AbstractUpgrade& newStats) const;

    // Read before Upgrade(): the 0-based index of the level about to be taken.
    int UpgradeIndexForAnalytics() const { return m_upgradeIndex + 1; }
    // The card's star row: the levels taken plus the one on offer, and the rest. At the last
    // level this gives length + 1 and -1; no card of such a list is shown.
    void GetVariablesForStars(int& visibleStars, int& maskedStars) const;

    int UpgradeIndex() const { return m_upgradeIndex; }
    int Count() const { return static_cast<int>(m_list.size()); }

    engine::Event<const AbstractUpgrade&> Upgraded;

private:
    std::vector<const AbstractUpgrade*> m_list;
    std::shared_ptr<const void> m_owner;
    int m_upgradeIndex = -1;
};

}  // namespace Orvane::Upgrade
