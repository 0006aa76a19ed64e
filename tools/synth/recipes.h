#pragma once

#include <functional>
#include <string>
#include <vector>

#include "wave.h"

namespace orb::synth {

/// How to make one file. The loudnesses, side by side in the tables, are the balance of the whole game.
struct Recipe {
    std::string name;
    float loudness;  ///< See `Wave::Loudness`.
    std::function<Clip()> make;
};

std::vector<Recipe> Tunes();
std::vector<Recipe> Effects();

}  // namespace orb::synth
