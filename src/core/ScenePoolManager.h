#pragma once
// The level's pools of loot and effects, one per object template.
// Minimal for now: no pools yet; the collectables come with the world's loot.

#include "engine/core/Component.h"

namespace Orvane::Pool {

class ScenePoolManager : public engine::Component {};

}  // namespace Orvane::Pool
