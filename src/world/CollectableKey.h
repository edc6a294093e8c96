#pragma once
// A key placed in a level, taken by the miner's key holder.
// Minimal for now: a marker; its pickup and its trip to a slot come with the collectables.

#include "engine/core/Component.h"

namespace Orvane::Collectable {

class CollectableKey : public engine::Component {};

}  // namespace Orvane::Collectable
