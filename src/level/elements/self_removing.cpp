/*
 * Removes an object that has fallen too far below its height in the first frame after loading, or
 * that has no children.
 */
#include "level/elements/self_removing.h"

#include "play/run/game.h"

namespace orb {

void DestroyOnFall::OnAfterFrame() {
    if (Game::IsLevelLoading()) return;
    const float height = Object().Position().y;
    if (!initialHeight) initialHeight = height;
    if (*initialHeight - height > fallDistance) Object().Destroy();
}

void DestroyIfNoChildren::OnFrame() {
    if (Object().ChildCount() == 0) Object().DestroyNow();
}

}  // namespace orb
