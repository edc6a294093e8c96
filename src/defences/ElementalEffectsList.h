#pragma once
// The elements one hitter carries: an ordered list of effects, at most one of each kind in the
// order fire, ice, electricity, rock when the upgrade managers build it. Towers and pickaxes keep
// one as their model and copy it for every hit; the monster applies the copy before the hit's
// damage. Instant effects (zap, rock) act at once; timed ones (burn, slow-down) join the
// monster's running effects until they finish or the monster goes back to its pool.

#include "engine/core/Object.h"

#include <memory>
#include <utility>
#include <vector>

namespace Orvane::Entity {
class Monster;
}

namespace Orvane::Elements {

class ElementalEffectManager;

class ElementalEffect {
public:
    virtual ~ElementalEffect() = default;

    // The stats source of every effect: the manager of the level in which the last effect was
    // made; null outside a level. A manager whose level ended is replaced by the next effect made.
    static ElementalEffectManager* Manager() { return s_elementalManager.Get(); }

protected:
    ElementalEffect();

private:
    static inline engine::Ref<ElementalEffectManager> s_elementalManager;
};

class InstantElementalEffect : public ElementalEffect {
public:
    virtual void ApplyInstantEffect(Orvane::Entity::Monster& monster) = 0;
};

// A timed effect: started on one monster, ticked by it every frame until it reports that it has
// finished, and ended then or when the monster goes back to its pool.
class OvertimeElementalEffect : public ElementalEffect, public std::enable_shared_from_this<OvertimeElementalEffect> {
public:
    // Remembers the monster and joins its running effects; only an effect owned by a shared_ptr
    // can join, since the monster's list keeps it.
    virtual void StartElementalEffect(Orvane::Entity::Monster& monster);
    virtual void EndElementalEffect() = 0;
    virtual void UpdateElementalEffect(float deltaTime, bool& finished) = 0;

    // The monster it runs on; null before its start or once that monster is destroyed.
    Orvane::Entity::Monster* Monster() const { return m_monster.Get(); }

private:
    engine::Ref<Orvane::Entity::Monster> m_monster;
};

// A burn for the rest of the monster's life: a tick of damage every half second, and, once the
// spreading upgrade is taken, a burn for every touching monster of its kind.
class FireEffect : public OvertimeElementalEffect {
public:
    // Whether one more burn may start on `monster`: it carries fewer than the most burns, or none.
    static bool StaticCanBeApplied(const Orvane::Entity::Monster& monster);

    void StartElementalEffect(Orvane::Entity::Monster& monster) override;
    void EndElementalEffect() override;
    void UpdateElementalEffect(float deltaTime, bool& finished) override;

private:
    float m_damageTimer = 0.0f;
    float m_damageInterval = 0.5f;
    float m_contactTimer = 0.0f;
    float m_contactInterval = 0.2f;
};

// A slow-down for a time, under a frosted overlay; at most one per monster: a further ice hit
// restarts the running one with the current stats.
class IceEffect : public OvertimeElementalEffect {
public:
    void StartElementalEffect(Orvane::Entity::Monster& monster) override;
    void EndElementalEffect() override;
    void UpdateElementalEffect(float deltaTime, bool& finished) override;

    float TimeLeft() const { return m_timer; }

private:
    void ApplySlowDown(Orvane::Entity::Monster& monster);

    float m_timer = 0.0f;
};

// A zap through a chain of nearby monsters, drawn as one line through their centres.
class ElectricityEffect : public InstantElementalEffect {
public:
    void ApplyInstantEffect(Orvane::Entity::Monster& monster) override;
};

// Rocks thrown outward from the hit monster at even angles from a random bearing.
class RockEffect : public InstantElementalEffect {
public:
    void ApplyInstantEffect(Orvane::Entity::Monster& monster) override;
};

class ElementalEffectsList {
public:
    using Effects = std::vector<std::shared_ptr<ElementalEffect>>;

    // That very list becomes the elements.
    explicit ElementalEffectsList(Effects elements) : m_elements(std::move(elements)) {}
    explicit ElementalEffectsList(std::shared_ptr<ElementalEffect> element) : m_elements{std::move(element)} {}

    const Effects& Elements() const { return m_elements; }

    // Starts the list's effects on `monster`, in list order.
    void ApplyElements(Orvane::Entity::Monster& monster) const;

    // The payload of one hit on `monster`: a new effect of each model effect's kind, in order, a
    // burn only while `monster` may take one more; null when the model holds no effect, so that
    // the hit carries no elements. The result may be empty.
    std::shared_ptr<ElementalEffectsList> Clone(const Orvane::Entity::Monster* monster) const;

private:
    Effects m_elements;
};

}  // namespace Orvane::Elements
