#pragma once
// The elements one hitter carries: an ordered list of effects, at most one of each kind in the
// order fire, ice, electricity, rock when the upgrade managers build it. Towers and pickaxes keep
// one as their model and copy it for every hit.
// Minimal for now: the effect tree and the list; what the effects do to a monster, the copy for
// one hit and the applying come with the elemental effects.

#include <memory>
#include <utility>
#include <vector>

namespace Orvane::Elements {

class ElementalEffect {
public:
    virtual ~ElementalEffect() = default;

protected:
    ElementalEffect() = default;
};

class InstantElementalEffect : public ElementalEffect {};
class OvertimeElementalEffect : public ElementalEffect {};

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

private:
    Effects m_elements;
};

}  // namespace Orvane::Elements
