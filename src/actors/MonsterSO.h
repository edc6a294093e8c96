#pragma once
// The data of one monster kind: its life and speed (EntitySO), how hard and how often it hits,
// what it drops, whether it vanishes off screen, and the pooled template that plays it. Walking
// monsters are stopped by walls and keep 0.1 from them; flying monsters pass over everything on a
// wiggling line.
//
// The template names its record (the Entity's "m_data") and the record names its template, so the
// record keeps the template's path and loads it on first use: loading both at once would be a
// reference cycle.

#include "src/actors/EntitySO.h"

#include "engine/assets/FieldReader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class ObjectTemplate;
}

namespace Orvane::Entity {

// Keys the monster spawn tracks and their data; no monster behaviour depends on it.
enum class MonsterType : int32_t { None = 0, Bat = 1, Zombie = 2, MegaZombie = 3, ZombieArmored = 4 };

std::string_view MonsterTypeName(MonsterType type);

class MonsterSO : public EntitySO {
public:
    bool DisappearOutsideCamera = false;
    float Damage = 0.0f;
    // Seconds between two attacks of this monster.
    float DelayBetweenAttack = 0.2f;
    int32_t XPLoot = 0;
    float FruitDroprate = 0.0f;

    // The pooled monster template; null when the record names none or it cannot be loaded (logged
    // once). Main thread only.
    std::shared_ptr<const engine::ObjectTemplate> Prefab() const;
    const std::string& PrefabPath() const { return m_prefabPath; }

    // Fields: those of EntitySO, then "DisappearOutsideCamera", "Damage" (>= 0),
    // "DelayBetweenAttack" (>= 0), "XPLoot" (>= 0), "FruitDroprate" (0..1) and "Prefab"
    // ("@templates/..." or null; the file must exist).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    MonsterSO() = default;

private:
    std::string m_prefabPath;
    // Weak: the template's Monster holds this record, so a strong reference back would keep both
    // alive for ever.
    mutable std::weak_ptr<const engine::ObjectTemplate> m_prefab;
    // A load failed (logged once); not tried again.
    mutable bool m_prefabTried = false;
};

class WalkingMonsterSO : public MonsterSO {
public:
    bool CollideWithWalls() const override { return true; }
    float DistanceFromWall() const override { return 0.1f; }
};

class FlyingMonsterSO : public MonsterSO {
public:
    float SteeringStrength = 0.5f;
    float WiggleFrequency = 4.0f;
    float WiggleAmplitude = 1.0f;

    // Fields: those of MonsterSO, then "SteeringStrength", "WiggleFrequency", "WiggleAmplitude".
    void LoadFields(const engine::FieldReader& f) override;
};

}  // namespace Orvane::Entity

template <>
struct engine::EnumNames<Orvane::Entity::MonsterType> {
    static constexpr engine::EnumName<Orvane::Entity::MonsterType> k_names[] = {
        {"None", Orvane::Entity::MonsterType::None},
        {"Bat", Orvane::Entity::MonsterType::Bat},
        {"Zombie", Orvane::Entity::MonsterType::Zombie},
        {"MegaZombie", Orvane::Entity::MonsterType::MegaZombie},
        {"ZombieArmored", Orvane::Entity::MonsterType::ZombieArmored},
    };
};
