#pragma once
// The marker where the level root creates the miner; a level scene holds one.
// Minimal for now: a bare marker, without the sprite that it hides when created.

#include "engine/core/Component.h"

class PlayerSpawn : public engine::Component {};
