/*
 * Adds to angles that were read on enabling, so a turn set from elsewhere is overwritten on the
 * next frame.
 */
#include "meta/widgets/rotate.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace orb {

void Rotate::OnEnable() {
    angle = EulerAngles(Object().Rotation());
}

void Rotate::OnFrame() {
    angle.y += Time::Delta() * (ball ? rotaBall : rotaskyBox);
    Object().SetRotation(Euler(angle));
    if (ball) angle.z = 0;
}

}  // namespace orb
