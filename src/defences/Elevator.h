#pragma once
// The base that the monsters attack; it is part of the level scene, next to the spawn area, and
// the level root finds it there. Its maximum life is its data's life plus the bought elevator
// life; its sprite degrades with its life ratio, it shakes and flashes when hit, its destruction
// ends the run, and its explosion (on real time, the game being paused by then) leaves a wreck.
//
// Skins are ordered from the highest bound to the lowest; the first skin whose bound is strictly
// below the life ratio is shown. With no such skin the sprite stays as it is. The killing hit
// neither shakes the elevator nor changes its skin: it only reports the defeat.
//
// An Elevator without data is a bare marker (test scenes): it has no life and takes no hits.

#include "src/data/ElevatorSO.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
namespace Orvane {
class DamageableMaterialInteraction;
}
namespace Orvane::Entity {
class Damageable;
}

namespace Orvane::Construction::Elevator {

class Elevator : public engine::Component {
public:
    static constexpr const char* k_shakeTrigger = "t_shake";
    static constexpr const char* k_explodeTrigger = "t_explose";

    struct ElevatorSkin {
        // Shown while the life ratio is above this bound and not above the previous skin's bound.
        float LowerBoundLifeRatio = 0.0f;
        std::shared_ptr<const engine::Sprite> Sprite;

        // Fields: "LowerBoundLifeRatio" (required, in [0, 1]), "Sprite" (required, not null).
        void LoadFields(const engine::FieldReader& f);
    };

    // The elevator's life, hit by the monsters; null for a bare marker.
    Orvane::Entity::Damageable* Damageable() const;

    // Called by the level root once the camera has reached the elevator after a defeat: the
    // explosion plays on real time, since the game is paused at that moment.
    void TriggerExplosionAnim();
    // Called by the explosion animation when the wreck is to appear.
    void Notify_SetExplodedSprite();

    // Whether the explosion was asked for, and whether the wreck is shown.
    bool HasExploded() const { return m_exploded; }
    bool IsWreck() const { return m_wreck; }

    const std::vector<ElevatorSkin>& ElevatorSkins() const { return m_elevatorSkins; }
    // Replaces the editor-set skins (tools and tests); the sprite follows at the next skin update.
    void SetElevatorSkins(std::vector<ElevatorSkin> skins) { m_elevatorSkins = std::move(skins); }

    // Fields, all optional for a bare marker: "m_elevatorData" (an ElevatorSO); with it,
    // "m_damageable" (Damageable), "m_elevatorSprite" (SpriteRenderer) and "m_explodedSprite" are
    // required and not null. "m_damageableMaterialInteraction", "m_animator" (component
    // references) and "m_elevatorSkins" (list of skins, bounds falling) are optional.
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void UpdateSkin();
    void OnDamageTaken();
    void OnLifeReachedZero();

    engine::Ref<Orvane::Entity::Damageable> m_damageable;
    engine::Ref<engine::SpriteRenderer> m_elevatorSprite;
    std::shared_ptr<const ElevatorSO> m_elevatorData;
    engine::Ref<Orvane::DamageableMaterialInteraction> m_damageableMaterialInteraction;
    engine::Ref<engine::Animator> m_animator;
    std::vector<ElevatorSkin> m_elevatorSkins;
    std::shared_ptr<const engine::Sprite> m_explodedSprite;

    engine::Subscription m_lifeReachedZero;
    engine::Subscription m_damageTaken;
    bool m_exploded = false;
    bool m_wreck = false;
};

}  // namespace Orvane::Construction::Elevator
