/*
 * Lays the icons of all four collections out in one scrolling grid, reading the tables' sizes as
 * it goes, so new rows appear by themselves.
 */
#include "content/meta/collections/collections_scene.h"

#include "content/kit/kit.h"
#include "content/meta/collections/collections.h"
#include "engine/scene/scene.h"

namespace orb::collections {

void BuildCollectionsScene() {
    const kit::Node canvas = kit::PortraitCanvas(Scene::Create("Collections"));
    kit::Backdrop(canvas);
    const auto grid = kit::ScrollGrid(canvas, {120, 120}, 8, 6);
    for (int id = 0; id < std::ssize(Trails()); ++id) kit::Icon(grid, TrailIcon(id));
    for (int id = 0; id < std::ssize(Skies()); ++id) kit::Icon(grid, SkyIcon(id));
    for (int id = 0; id < std::ssize(Roads()); ++id) kit::Icon(grid, RoadIcon(id));
    // Look is the outer loop, so all balls of one upgrade level stand together.
    for (int look = 0; look < kBallLooks; ++look) {
        for (int id = 0; id < std::ssize(Balls()); ++id) kit::Icon(grid, BallIcon(id, look));
    }
}

}  // namespace orb::collections
