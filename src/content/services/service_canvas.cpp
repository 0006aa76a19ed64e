/*
 * Picks a canvas to match the screen's shape, measured at the time of the call; a square screen
 * counts as portrait.
 */
#include "content/services/service_canvas.h"

#include "engine/platform/screen.h"

namespace orb {

bool IsLandscape() {
    return Screen::Aspect() > 1;
}

kit::Node ServiceCanvas(SceneObject& object, int sortingOrder) {
    return IsLandscape() ? kit::LandscapeCanvas(object, sortingOrder) : kit::PortraitCanvas(object, sortingOrder);
}

}  // namespace orb
