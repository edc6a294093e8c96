#pragma once
// The base of the tower components, named by the actors' damage entry for hits from a tower.
// Minimal for now: no stats, firing or upgrades yet; those come with the towers.

#include "engine/core/Component.h"

namespace Orvane::Construction::Tower {

class AbstractTower : public engine::Component {};

}  // namespace Orvane::Construction::Tower
