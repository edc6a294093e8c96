#pragma once
// Drives the two look flags of an actor's sprite material: a short hit flash ("_isHit", towards
// white) and the burnt look ("_isBurnt", darker) that the fire effect switches on and off. The
// sprite's own material copy is used, so the flags never show on other sprites of the same asset.
//
// A PlayHit restarts the flash: a flash still running is stopped and a new one of the full length
// begins, so a second hit lengthens the flash instead of cutting it short, and only one flash ever
// runs; StopHit (a monster going back to its pool) therefore always finds it and leaves no flag set.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace Orvane {

class DamageableMaterialInteraction : public engine::Component {
public:
    void PlayHit();
    // Ends the remembered flash at once; nothing when none is remembered.
    void StopHit();
    void PlayFire();
    void StopFire();

    // The sprite's own material; null once the sprite is gone.
    engine::Material* Material() const;
    float HitDuration() const { return m_hitDuration; }

    // Fields: "m_sprite" (a SpriteRenderer reference, required), "m_hitDuration" (seconds, default 0.2).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;

private:
    engine::Routine PlayHitEffect(const char* property);
    void SetProperty(const char* property, float value);

    engine::Ref<engine::SpriteRenderer> m_sprite;
    float m_hitDuration = 0.2f;
    engine::RoutineHandle m_currentFlash;
};

}  // namespace Orvane
