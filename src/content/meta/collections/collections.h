#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprite.h"

namespace orb {

/// What the player can own, from the tables under assets/tables. An item's id is its row.
///
/// Each item is an asset, made when it is first loaded: a ball look or a trail is a `Template` that goes on the
/// ball's model, a sky is a `SkyMaterial`, and a road and its pipe are `Material`s.
namespace collections {

inline constexpr int kBallLooks = 4;  ///< One for each upgrade level.

struct Item {
    std::string name;
    int price = 0;
    bool isEventPrize = false;  ///< It is won, not sold.
};

const std::vector<Item>& Balls();
const std::vector<Item>& Trails();
const std::vector<Item>& Skies();
const std::vector<Item>& Roads();

std::string BallAddress(int id, int look);
std::string TrailAddress(int id);
std::string SkyAddress(int id);
std::string RoadAddress(int id);
std::string PipeAddress(int id);

// Square pictures, painted from the items' own patterns and colours when they are first shown.
Sprite BallIcon(int id, int look = 0);
Sprite TrailIcon(int id);
Sprite SkyIcon(int id);
Sprite RoadIcon(int id);

/// Makes all those addresses known.
void RegisterAssets();

}  // namespace collections
}  // namespace orb
