#pragma once
// The elements one hitter carries: an ordered list of effects, at most one of each kind in the
// order fire, ice, electricity, rock when the upgrade managers build it. Towers and pickaxes keep
// one as their model and copy it for every hit.
// Minimal for now: the effect tree, the list, the copy for one hit (every effect new, fire always
// allowed) and the applying, in which a timed effect only joins the monster's running effects and
// an instant one does nothing; what the effects do to a monster and the burn limit come with the
// elemental effects.

#include "engine/core/Object.h"

#include <memory>
#include <utility>
#include <vector>

namespace Orvane::Entity {
class Monster;
}

namespace Orvane::Elements {

class ElementalEffect {
public:
    virtual ~ElementalEffect() = default;

protected:
    ElementalEffect() = default;
};

class InstantElementalEffect : public ElementalEffect {};

// A timed effect: started on one monster, ticked by it every frame until it reports that it has
// finished, and ended then or when the monster goes back to its pool.
class OvertimeElementalEffect : public ElementalEffect, public std::enable_shared_from_this<OvertimeElementalEffect> {
public:
    // Remembers the monster and joins its running effects; only an effect owned by a shared_ptr
    // can join, since the monster's list keeps it.
    virtual void StartElementalEffect(Orvane::Entity::Monster& monster);
    virtual void EndElementalEffect() {}
    // Nothing to run yet: finishes at its first tick.
    virtual void UpdateElementalEffect(float deltaTime, bool& finished) {
        (void)deltaTime;
        finished = true;
    }

    // The monster it runs on; null before its start or once that monster is destroyed.
    Orvane::Entity::Monster* Monster() const { return m_monster.Get(); }

private:
    engine::Ref<Orvane::Entity::Monster> m_monster;
};

class FireEffect : public OvertimeElementalEffect {};
class IceEffect : public OvertimeElementalEffect {};
class ElectricityEffect : public InstantElementalEffect {};
class RockEffect : public InstantElementalEffect {};

class ElementalEffectsList {
public:
    using Effects = std::vector<std::shared_ptr<ElementalEffect>>;

    // That very list becomes the elements.
    explicit ElementalEffectsList(Effects elements) : m_elements(std::move(elements)) {}
    explicit ElementalEffectsList(std::shared_ptr<ElementalEffect> element) : m_elements{std::move(element)} {}

    const Effects& Elements() const { return m_elements; }

    // Starts the timed effects on `monster`, in list order; instant effects do nothing yet.
    void ApplyElements(Orvane::Entity::Monster& monster) const;

    // The payload of one hit on `monster`: a new effect of each model effect's kind, in order;
    // null when the model holds no effect, so that the hit carries no elements.
    std::shared_ptr<ElementalEffectsList> Clone(const Orvane::Entity::Monster* monster) const {
        (void)monster;
        if (m_elements.empty()) return nullptr;
        Effects copy;
        for (const std::shared_ptr<ElementalEffect>& e : m_elements) {
            if (dynamic_cast<const FireEffect*>(e.get())) copy.push_back(std::make_shared<FireEffect>());
            else if (dynamic_cast<const IceEffect*>(e.get())) copy.push_back(std::make_shared<IceEffect>());
            else if (dynamic_cast<const ElectricityEffect*>(e.get())) copy.push_back(std::make_shared<ElectricityEffect>());
            else if (dynamic_cast<const RockEffect*>(e.get())) copy.push_back(std::make_shared<RockEffect>());
        }
        return std::make_shared<ElementalEffectsList>(std::move(copy));
    }

private:
    Effects m_elements;
};

}  // namespace Orvane::Elements
