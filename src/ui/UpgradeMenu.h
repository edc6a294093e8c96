#pragma once
// Which card menu is meant: the miner's level-up cards or a tower's upgrade cards. The tower-kind
// menu has no value of its own. GameUIManager::UpgradeMenu names the same type.

#include <cstdint>

namespace Orvane::GameUI {

enum class UpgradeMenu : int32_t { PlayerUpgrade = 0, TowerUpgrade = 1 };

}  // namespace Orvane::GameUI
