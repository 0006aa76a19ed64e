#pragma once

#include "meta/data/tables.h"

namespace orb {

class Image;
class Text;

/// Shows one entry of a reward table in a cell.
void ShowReward(const Item& reward, Image& picture, Text& caption);
/// Gives it to the player.
void PayReward(const Item& reward);

}  // namespace orb
