#pragma once
// The level text above a tower: a prefix and the tower's level, 1 plus the count of upgrades the
// tower has taken, kept up to date from its upgrade manager.

#include "src/progression/UpgradeEnums.h"
#include "src/progression/UpgradeManager.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/TextLabel.h"

#include <string>
#include <string_view>

namespace engine {
class FieldReader;
}

namespace Orvane::Construction::Tower::UI {

class TowerLevel : public engine::Component {
public:
    // The prefix immediately followed by the level in plain decimal ("Lv." and 4 give "Lv.4").
    static std::string LevelText(std::string_view prefix, int level);

    void SetLevel(int level);

    // Fields: "m_text" (the TextLabel, required, not null), "m_upgradeManager" (the tower's
    // TowerUpgradeManager, required, not null), "m_prefix" (text, default empty).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    // Subscribes and shows the level of the upgrades taken so far: 1 for a new tower, and still
    // right for a label that starts after its tower took cards.
    void OnFirstFrame() override;

private:
    engine::Ref<engine::TextLabel> m_text;
    engine::Ref<Upgrade::UpgradeManager<Upgrade::TowerUpgradeEnumList>> m_upgradeManager;
    std::string m_prefix;
    engine::Subscription m_appliedUpgradeChanged;
};

}  // namespace Orvane::Construction::Tower::UI
