#pragma once
// The miner's mover: it walks where the movement action points (keyboard, pads and the on-screen
// joystick's virtual gamepad all feed it), at the data's speed plus the shop's PlayerSpeed, times
// the latest movement-speed level and the berserk factor. The miner is never pushed back and
// never separated from other actors.

#include "src/actors/BerserkModeSO.h"
#include "src/actors/EntityController.h"
#include "src/progression/AbstractUpgrade.h"

#include "engine/core/Event.h"

#include <string>

namespace Orvane::Entity::Player {

class PlayerController : public Orvane::Entity::EntityController {
public:
    engine::Vector2 GetDirection() override;
    engine::Vector2 GetSeparationVector() override { return {}; }
    engine::Vector2 GetPushBack() override { return {}; }

    // The product of the upgrade and berserk factors that scales the steering.
    float CurrentSpeedMultiplier() const { return SpeedMultiplier(); }
    float MoveSpeedUpgradeMultiplier() const { return m_moveSpeedUpgradeMultiplier; }
    float MoveSpeedBerserkMultiplier() const { return m_moveSpeedBerserkMultiplier; }

    // Fields: "m_moveAction" (the input action's name, default "Move").
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void PlayerController_Player_MoveSpeed_Upgraded(const Orvane::Upgrade::AbstractUpgrade& upgrade);
    void PlayerController_BerserkModeStarted(const Orvane::Entity::Berserk::BerserkModeSO& data);
    void PlayerController_BerserkModeEnded();
    void ApplySpeedMultiplier() { SetSpeedMultiplier(m_moveSpeedUpgradeMultiplier * m_moveSpeedBerserkMultiplier); }

    std::string m_moveAction = "Move";
    float m_moveSpeedUpgradeMultiplier = 1.0f;
    float m_moveSpeedBerserkMultiplier = 1.0f;

    engine::Subscription m_moveSpeedUpgraded;
    engine::Subscription m_berserkStarted;
    engine::Subscription m_berserkEnded;
};

}  // namespace Orvane::Entity::Player
