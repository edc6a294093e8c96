#pragma once
// A tile that shows its one sprite in every cell: front faces and shadows.

#include "src/world/TileAsset.h"

class SimpleTile : public Orvane::Environment::TileAsset {};
