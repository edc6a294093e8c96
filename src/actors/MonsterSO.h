#pragma once
// The data of one monster kind, named by the caves and the spawn tracks.
// Minimal for now: no fields yet; caves may already name a monster record.

#include "engine/assets/DataRecord.h"

namespace Orvane::Entity {

struct MonsterSO : engine::DataRecord {};

}  // namespace Orvane::Entity
