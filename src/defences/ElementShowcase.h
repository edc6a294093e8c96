#pragma once
// The "Elements" scene's director: on the first level's ground, towers that took their element
// cards through their own upgrade managers fire at a crowd of zombies kept topped up around the
// elevator, so that one picture shows every element at work (burns, frost, zap lines, rocks) and
// the towers' labels. The timeline is paused and the miner and the elevator cannot fall, so the
// scene plays on for as long as it is run; the miner's pickaxes are put away, so no level-up
// cards cover the picture.

#include "src/progression/UpgradeEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace engine {
class FieldReader;
class ObjectTemplate;
}  // namespace engine

namespace Orvane::Entity {
class Monster;
class MonsterSO;
}  // namespace Orvane::Entity

namespace Orvane::Construction::Tower {

class AbstractTower;

class ElementShowcase : public engine::Component {
public:
    struct PlacedTower {
        std::shared_ptr<const engine::ObjectTemplate> Template;
        engine::Vector2 Position{};
        std::vector<Orvane::Upgrade::TowerUpgradeEnumList> Upgrades;  // taken in this order
        // "Template" and "Position" required, "Upgrades" optional.
        void LoadFields(const engine::FieldReader& f);
    };

    // Fields: "m_towers" (required), "m_monster" (required), "m_monsterCount", "m_crowdCentre",
    // "m_crowdRadius", "m_topUpInterval" (seconds between two zombies added to the crowd).
    void LoadFields(const engine::FieldReader& f) override;

    int TowersBuilt() const { return m_towersBuilt; }
    int MonstersAlive() const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void SpawnOne();
    void TakeCards();

    std::vector<PlacedTower> m_towers;
    std::shared_ptr<const Orvane::Entity::MonsterSO> m_monster;
    int m_monsterCount = 12;
    engine::Vector2 m_crowdCentre{};
    float m_crowdRadius = 2.0f;
    float m_topUpInterval = 0.25f;

    std::vector<engine::Ref<AbstractTower>> m_built;
    std::vector<engine::Ref<Orvane::Entity::Monster>> m_crowd;
    int m_frames = 0;
    float m_untilTopUp = 0.0f;
    int m_towersBuilt = 0;
};

}  // namespace Orvane::Construction::Tower
