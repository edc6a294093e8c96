#pragma once
// The level records of the upgrade lists: what one level of one upgrade kind gives. A record holds
// the absolute value of its level, not an increment over the previous one; each applier
// recomputes its stat from its base value and the current record of its kind. Percentages are
// percent of the applier's base stat (20 is +20 %); integer bonuses are added to the base stat.
// Records belong to their list record and are read-only; editor limits are authoring hints and
// are not enforced here.

#include "src/data/ChoiceOptionSO.h"
#include "src/actors/PickaxeStats.h"

#include "engine/assets/FieldReader.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Orvane::Upgrade {

class AbstractUpgrade {
public:
    virtual ~AbstractUpgrade() = default;

    // The card that offers this level; the list record checks that every level has one.
    std::shared_ptr<const ChoiceOptionUpgradeSO> ChoiceData;

    void LoadFields(const engine::FieldReader& f);

protected:
    AbstractUpgrade() = default;
    AbstractUpgrade(const AbstractUpgrade&) = default;
    AbstractUpgrade& operator=(const AbstractUpgrade&) = default;
    // The value fields of the concrete kind.
    virtual void LoadValues(const engine::FieldReader& f) = 0;
};

struct UpgradeMovementSpeed : AbstractUpgrade {
    float BaseSpeedMultiplier = 1.0f;
    void LoadValues(const engine::FieldReader& f) override { f.Read("BaseSpeedMultiplier", BaseSpeedMultiplier); }
};

struct UpgradePickaxeCount : AbstractUpgrade {
    int PickaxeCount = 0;
    void LoadValues(const engine::FieldReader& f) override { f.Read("PickaxeCount", PickaxeCount); }
};

struct UpgradePickaxeStrength : AbstractUpgrade {
    Entity::Player::Pickaxe::PickaxeStats PickaxeDamage;
    std::shared_ptr<const engine::Sprite> PickaxeSkin;
    std::shared_ptr<const engine::Sprite> SwordSkin;
    void LoadValues(const engine::FieldReader& f) override;
};

struct UpgradeCarryingCapacity : AbstractUpgrade {
    int CapacityBonus = 0;
    void LoadValues(const engine::FieldReader& f) override { f.Read("CapacityBonus", CapacityBonus); }
};

struct UpgradeExperienceGain : AbstractUpgrade {
    float ExperienceMultiplier = 1.0f;
    void LoadValues(const engine::FieldReader& f) override { f.Read("ExperienceMultiplier", ExperienceMultiplier); }
};

struct UpgradeHP : AbstractUpgrade {
    float HPPercentageBoost = 0.0f;
    void LoadValues(const engine::FieldReader& f) override { f.Read("HPPercentageBoost", HPPercentageBoost); }
};

struct UpgradeReflectDamages : AbstractUpgrade {
    float ReflectedDamagesPercentage = 50.0f;
    void LoadValues(const engine::FieldReader& f) override {
        f.Read("ReflectedDamagesPercentage", ReflectedDamagesPercentage);
    }
};

struct UpgradeRareOre : AbstractUpgrade {
    float LootPercentageBoost = 0.0f;
    void LoadValues(const engine::FieldReader& f) override { f.Read("LootPercentageBoost", LootPercentageBoost); }
};

struct UpgradeTowerFireRate : AbstractUpgrade {
    float FireRatePercentageBoost = 0.0f;
    void LoadValues(const engine::FieldReader& f) override { f.Read("FireRatePercentageBoost", FireRatePercentageBoost); }
};

struct UpgradeTowerRange : AbstractUpgrade {
    float RangePercentageBoost = 0.0f;
    void LoadValues(const engine::FieldReader& f) override { f.Read("RangePercentageBoost", RangePercentageBoost); }
};

struct UpgradeTowerDamage : AbstractUpgrade {
    float DamagePercentageBoost = 0.0f;
    void LoadValues(const engine::FieldReader& f) override { f.Read("DamagePercentageBoost", DamagePercentageBoost); }
};

// Taking the level is the effect.
struct TriggerUpgrade : AbstractUpgrade {
    void LoadValues(const engine::FieldReader&) override {}
};

struct UpgradeFireDamage : AbstractUpgrade {
    float DamagePercentageBoost = 0.0f;
    void LoadValues(const engine::FieldReader& f) override { f.Read("DamagePercentageBoost", DamagePercentageBoost); }
};

struct UpgradeFireStack : AbstractUpgrade {
    int StackBonus = 0;
    void LoadValues(const engine::FieldReader& f) override { f.Read("StackBonus", StackBonus); }
};

struct UpgradeIceDuration : AbstractUpgrade {
    float DurationPercentageBoost = 0.0f;
    void LoadValues(const engine::FieldReader& f) override { f.Read("DurationPercentageBoost", DurationPercentageBoost); }
};

struct UpgradeIceSlowdown : AbstractUpgrade {
    float SlowDownPercentageBoost = 0.0f;
    void LoadValues(const engine::FieldReader& f) override { f.Read("SlowDownPercentageBoost", SlowDownPercentageBoost); }
};

struct UpgadeZapChain : AbstractUpgrade {
    int ZapLengthBonus = 0;
    void LoadValues(const engine::FieldReader& f) override { f.Read("ZapLengthBonus", ZapLengthBonus); }
};

struct UpgadeZapDamage : AbstractUpgrade {
    float ZapDamagesPercentageBonus = 0.0f;
    void LoadValues(const engine::FieldReader& f) override {
        f.Read("ZapDamagesPercentageBonus", ZapDamagesPercentageBonus);
    }
};

struct UpgadeRockCount : AbstractUpgrade {
    int RockCountBonus = 0;
    void LoadValues(const engine::FieldReader& f) override { f.Read("RockCountBonus", RockCountBonus); }
};

struct UpgadeRockDamage : AbstractUpgrade {
    float RockDamagesPercentageBonus = 0.0f;
    void LoadValues(const engine::FieldReader& f) override {
        f.Read("RockDamagesPercentageBonus", RockDamagesPercentageBonus);
    }
};

}  // namespace Orvane::Upgrade
