#pragma once
// The two music loops: a calm one for digging and a driving one for the invasions. Each is a
// whole number of bars written into a loop buffer, so it repeats without a seam.

#include "tools/sound/Effects.h"

#include <vector>

namespace soundgen {

std::vector<Recipe> MusicRecipes();

}  // namespace soundgen
