#pragma once
// The base of the tower components, named by the actors' damage entry for hits from a tower.
// Minimal for now: its upgrade manager (the component on the same object); stats, targeting and
// firing come with the towers.

#include "src/progression/TowerUpgradeManager.h"

#include "engine/core/Component.h"

namespace Orvane::Construction::Tower {

class AbstractTower : public engine::Component {
public:
    // The tower's own upgrade lists and cards; null when its object has none.
    Orvane::Upgrade::TowerUpgradeManager* UpgradeManager() const {
        return GetComponent<Orvane::Upgrade::TowerUpgradeManager>();
    }
};

}  // namespace Orvane::Construction::Tower
