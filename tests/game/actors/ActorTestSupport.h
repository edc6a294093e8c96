#pragma once
// Small concrete actors for the actor tests and the mover benchmark: a data record that answers
// the wall questions from its fields, an entity that counts its deaths and heals, and a mover
// steered by plain values. The fixture templates under fixtures/assets name them.

#include "src/actors/Damageable.h"
#include "src/actors/Entity.h"
#include "src/actors/EntityController.h"
#include "src/actors/EntitySO.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataRecord.h"
#include "engine/assets/FieldReader.h"

#include <filesystem>
#include <string>

namespace actortest {

inline std::string ActorFixtureAssets() {
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures" / "assets").string();
}

class TestEntitySO : public Orvane::Entity::EntitySO {
public:
    bool CollideWithWalls() const override { return m_collideWithWalls; }
    float DistanceFromWall() const override { return m_distanceFromWall; }

    void LoadFields(const engine::FieldReader& f) override {
        EntitySO::LoadFields(f);
        f.Read("CollideWithWalls", m_collideWithWalls);
        f.Read("DistanceFromWall", m_distanceFromWall);
    }

private:
    bool m_collideWithWalls = false;
    float m_distanceFromWall = 0.0f;
};

class TestEntity : public Orvane::Entity::Entity {
public:
    int Deaths = 0;
    int Heals = 0;

protected:
    // As the actors do: the base set-up first, then the life from the data.
    void OnFirstFrame() override {
        Entity::OnFirstFrame();
        Damageable()->SetMaxLife(Data()->Life, true);
    }
    void Entity_LifeReachedZero() override { ++Deaths; }
    void Entity_HealAction() override { ++Heals; }
};

class TestController : public Orvane::Entity::EntityController {
public:
    engine::Vector2 Direction{};
    engine::Vector2 Separation{};
    engine::Vector2 PushBack{};

    engine::Vector2 GetDirection() override { return Direction; }
    engine::Vector2 GetSeparationVector() override { return Separation; }
    engine::Vector2 GetPushBack() override { return PushBack; }
};

inline void RegisterActorTestTypes() {
    engine::DataRecordRegistry::Register<TestEntitySO>("TestEntitySO");
    engine::ComponentRegistry::Register<TestEntity>("TestEntity");
    engine::ComponentRegistry::Register<TestController>("TestController");
}

}  // namespace actortest
