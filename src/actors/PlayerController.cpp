/*
 * Steers the miner from an input action and keeps its speed in step with upgrades and berserk. The
 * upgrade and berserk multipliers are held in separate fields, and each handler changes its own
 * and then calls ApplySpeedMultiplier, while the shop value is added once as a bonus to the base
 * speed.
 */
#include "src/actors/PlayerController.h"

#include "src/actors/BerserkMode.h"
#include "src/actors/PlayerCharacter.h"
#include "src/progression/MetaUpgradeManager.h"
#include "src/progression/PlayerUpgradeManager.h"
#include "src/progression/UpgradeList.h"

#include "engine/assets/FieldReader.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"

namespace Orvane::Entity::Player {

void PlayerController::LoadFields(const engine::FieldReader& f) {
    EntityController::LoadFields(f);
    if (f.Read("m_moveAction", m_moveAction) && m_moveAction.empty()) f.Fail("m_moveAction", "must name an input action");
}

engine::Vector2 PlayerController::GetDirection() {
    // Without the input system (tests, tools) nobody steers the miner.
    if (!engine::Input::Installed()) return {};
    // Looked up by name on every call; an unknown action gives a zero direction, so the miner
    // stands still.
    const engine::InputAction* action = engine::Input::FindAction(m_moveAction);
    return action ? action->ReadValue() : engine::Vector2{};
}

void PlayerController::OnFirstFrame() {
    if (Upgrade::UpgradeList* list = Upgrade::PlayerUpgradeManager::LevelList(Upgrade::PlayerUpgradeEnumList::Player_MoveSpeed))
        m_moveSpeedUpgraded = list->Upgraded.Subscribe(
                [this](const Upgrade::AbstractUpgrade& u) { PlayerController_Player_MoveSpeed_Upgraded(u); });

    // Berserk events come from the owning miner, so with an owner of another type or no berserk
    // mode that multiplier stays as it is.
    if (auto* owner = dynamic_cast<PlayerCharacter*>(Entity()))
        if (Berserk::BerserkMode* berserk = owner->BerserkMode()) {
            m_berserkStarted = berserk->BerserkModeStarted.Subscribe(
                [this](const Berserk::BerserkModeSO& data) { PlayerController_BerserkModeStarted(data); });
            m_berserkEnded = berserk->BerserkModeEnded.Subscribe([this] { PlayerController_BerserkModeEnded(); });
        }

    AddBaseSpeedBonus(MetaUpgradeManager::LevelValue(MetaUpgradeEnumList::PlayerSpeed));
}

void PlayerController::OnDestroyed() {
    m_moveSpeedUpgraded.Reset();
    m_berserkStarted.Reset();
    m_berserkEnded.Reset();
}

void PlayerController::PlayerController_Player_MoveSpeed_Upgraded(const Upgrade::AbstractUpgrade& upgrade) {
    const auto* speed = dynamic_cast<const Upgrade::UpgradeMovementSpeed*>(&upgrade);
    if (!speed) return;
    // Replaces the previous level's multiplier instead of multiplying onto it, so levels do not
    // compound.
    m_moveSpeedUpgradeMultiplier = speed->BaseSpeedMultiplier;
    ApplySpeedMultiplier();
}

void PlayerController::PlayerController_BerserkModeStarted(const Berserk::BerserkModeSO& data) {
    m_moveSpeedBerserkMultiplier = data.MovementSpeedMultiplier;
    ApplySpeedMultiplier();
}

void PlayerController::PlayerController_BerserkModeEnded() {
    // Resets only the berserk factor, so a move-speed level taken during berserk remains in force.
    m_moveSpeedBerserkMultiplier = 1.0f;
    ApplySpeedMultiplier();
}

}  // namespace Orvane::Entity::Player
