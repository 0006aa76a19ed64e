/*
 * Builds a climbing piece from one tilted middle and four wedges that fill its bends. JointsOf
 * works out the positions from the box and the shape, and Setup turns them into transforms.
 * MapParts reads the scale that Setup left on the middle, so it has to run after it.
 */
#include "level/authoring/pieces/slope_controller.h"

#include "level/authoring/texture_mapping.h"

namespace orb {

SlopeController::Joints SlopeController::JointsOf(const SlopeShape& shape) const {
    const bool isCorner = shape.kind == SlopeShape::Kind::Corner;
    const float angle = shape.Angle(length, height);
    const Quaternion tilt = Euler(-angle, 0, 0);
    const Vector3 top(0, height / 2, length / 2);

    // The underside of the middle ends where the level top does, and a corner's begins inside its upright foot.
    const float middle = shape.Middle(length, height);
    const Vector3 across = tilt * kUp * shape.thickness;
    const Vector3 along = tilt * kForward * middle;
    const Vector3 upperEnd = top + kDown * shape.thickness + across;
    // A slab is the same seen from either end, so its lower end is the upper one mirrored through
    // the origin, on the middle's underside. A corner's lower end stays on the top face.
    const Vector3 lowerEnd = isCorner ? upperEnd - along : -upperEnd;
    return {.angle = angle,
            .middle = middle,
            .footMitre = shape.Mitre(isCorner ? 90 - angle : angle),
            .topMitre = shape.Mitre(angle),
            .center = isCorner ? upperEnd - (across + along) / 2.0f : kZero,
            .origins = {-top, lowerEnd, upperEnd, top}};
}

void SlopeController::NameParts(const std::string& middle, const std::string& prism, const std::string& suffix) {
    cub->name = middle + suffix;
    for (size_t i = 0; i < prismas.size(); ++i) prismas[i]->name = prism + std::to_string(i + 1) + suffix;
}

void SlabSlopeController::Resize(const Vector3& size) {
    // Keeps `height - 2 * thickness` from going below 0, and the root in Middle from being cut off
    // at 0.
    SlopeController::Resize({size.x, std::max(size.y, 2 * floorHeight), std::max(size.z, floorHeight)});
}

void SlabSlopeController::Setup() {
    const Joints joints = JointsOf(ShapeFor(width));
    if (cub) {
        cub->SetLocalPosition(joints.center).SetLocalRotation(Euler(-joints.angle, 0, 0));
        cub->SetLocalScale(Vector3(width, floorHeight, joints.middle) / unit);
    }
    const Vector3 turns[] = {{90, 0, 0}, {joints.angle + 90, 180, 0}, {joints.angle - 90, 180, 0}, {-90, 0, 0}};
    for (size_t i = 0; i < prismas.size(); ++i) {
        if (!prismas[i]) continue;
        prismas[i]->SetLocalPosition(joints.origins[i]).SetLocalRotation(Euler(turns[i]));
        // A slab bends by the same angle at foot and top, so `topMitre` fits all four wedges.
        prismas[i]->SetLocalScale(Vector3(width, joints.topMitre, floorHeight) / unit);
    }
}

// Multiplying by `unit` undoes Setup's division: a z scale of 40 is a length of 10.
void SlabSlopeController::MapParts(float direction) {
    MapFlatBox(*cub, direction);
    // The wedges take up the pattern where the middle leaves off.
    const float middleEnd = 0.5f + cub->LocalScale().z * unit / 2 * kFloorRepeats;
    for (const auto& prism : prismas) MapBox(*prism, kFloorRepeats, {0.5f, middleEnd, 0.5f});
}

}  // namespace orb
