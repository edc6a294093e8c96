#pragma once
// The physics layer masks of the level's queries, read through the level root.
// Minimal for now: no masks yet; they come with the first physics queries of the game.

#include "engine/core/Component.h"

class LayerManager : public engine::Component {};
