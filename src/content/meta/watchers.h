#pragma once

#include <functional>

#include "content/kit/basics.h"

/// Pieces of a screen that keep themselves up to date.
namespace orb {

/// Fades a piece in and out as the condition comes and goes.
void ShowWhile(kit::Node piece, std::function<bool()> condition);
/// Keeps a label showing a number.
void ShowCount(kit::Part<Text> label, std::function<int()> count);

}  // namespace orb
