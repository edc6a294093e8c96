#pragma once
// The miner's ring of pickaxes. It keeps as many pickaxes as the pickaxe-count upgrade asks for
// (they are only ever added), spaced evenly at a fixed distance with pickaxe 0 straight up in the
// ring's own frame, and turns clockwise at its turns per second, faster while berserk. The shop's
// bigger-pickaxe value scales the whole ring, so the pickaxes, their boxes and their orbit grow
// together. It does not react to phases.

#include "src/actors/BerserkModeSO.h"
#include "src/progression/AbstractUpgrade.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>

namespace Orvane::Entity::Player::Pickaxe {

class PickaxesHolder : public engine::Component {
public:
    int PickaxesCount() const { return m_pickaxesCount; }
    float RotationsPerSecond() const { return m_rotationsPerSecond; }
    float RotationSpeedMultiplier() const { return m_rotationSpeedMultiplier; }
    float PickaxeDistance() const { return m_pickaxeDistance; }

    // Set-up steps and handlers, public for the tools and tests that run a ring outside a level.
    // A count level: a PickaxeCount below 1 keeps the current count (it would place the pickaxes
    // at an undefined angle).
    void PickaxeCount_Upgraded(const Upgrade::AbstractUpgrade& record);
    void BerserkMode_Started(const Berserk::BerserkModeSO& data);
    void BerserkMode_Ended();
    // Scales the ring on all three axes by 1 + value.
    void SetMetaPickaxesSize(float biggerPickaxe);
    // Adds pickaxes up to the count, then lays every child out for the count.
    void RefreshPickaxeCount();

    // Fields: "m_rotationsPerSecond" (default 1), "m_pickaxesCount" (default 1, at least 1),
    // "m_pickaxePrefab" (the pickaxe template, required), "m_pickaxeDistance" (default 2).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    // Count and berserk subscriptions, the shop scale, the first layout (with the editor count).
    void OnFirstFrame() override;
    // The turn, on scaled time: a pause stops it.
    void OnFrame() override;
    void OnDestroyed() override;

private:
    float m_rotationsPerSecond = 1.0f;
    int m_pickaxesCount = 1;
    std::shared_ptr<const engine::ObjectTemplate> m_pickaxePrefab;
    float m_pickaxeDistance = 2.0f;
    float m_rotationSpeedMultiplier = 1.0f;

    engine::Subscription m_countUpgraded;
    engine::Subscription m_berserkStarted;
    engine::Subscription m_berserkEnded;
};

}  // namespace Orvane::Entity::Player::Pickaxe
