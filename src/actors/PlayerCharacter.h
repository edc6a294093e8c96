#pragma once
// The miner, created by the level root at the level's PlayerSpawn marker.
// Minimal for now: a marker component; movement, life and digging come with the actors.

#include "engine/core/Component.h"

namespace Orvane::Entity::Player {

class PlayerCharacter : public engine::Component {};

}  // namespace Orvane::Entity::Player
