#pragma once
// The game's sound effects, one recipe per WAV file. Variations of one sound (the sound groups
// pick among them at random) are the same recipe with another seed or a slightly other tuning.

#include "tools/sound/Synth.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace soundgen {

struct Recipe {
    std::string file;  // under assets/sounds/
    float seconds;
    std::function<void(Buffer&, Rng&)> make;
    float peak = 0.85f;  // loudness after normalising
};

std::vector<Recipe> EffectRecipes();

}  // namespace soundgen
