#pragma once
// Marks a monster as the level's boss. When the boss first comes into play the boss warning
// opens; when it leaves play, killed or vanished off screen, the run is won (a run that has
// already ended stays as it ended). It listens to its monster once, for the object's life.
//
// On the monster's root object, beside its Monster. The set-up runs before the component's first
// frame, or earlier when the monster is taken from its pool, so that a boss killed before its
// first frame still wins the run.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Orvane::Entity {

class Monster;

class BossComponent : public engine::Component {
public:
    // Opens the warning and starts listening; once per object.
    void SetUp();
    bool IsUnbinded() const { return m_unbinded; }

    // Fields: "m_monster" (a Monster of the same template, required).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnFirstFrame() override { SetUp(); }
    void OnDestroyed() override;

private:
    void OnBossLeftPlay();

    engine::Ref<Monster> m_monster;
    bool m_unbinded = false;
    bool m_setUp = false;
    engine::Subscription m_monsterDie;
};

}  // namespace Orvane::Entity
