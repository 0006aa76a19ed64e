/*
 * Builds straight pipes, and bent ones from a straight middle and mitred wedges. For a bent pipe,
 * Resize first raises the size to one that the bend can take, then Setup works out the joints and
 * LayPipe places the parts by them. FitCapsule adjusts each capsule to the scale its part has just
 * been given.
 */
#include "level/authoring/pieces/pipe_pieces.h"

#include "engine/physics/collider.h"
#include "level/authoring/texture_mapping.h"

namespace orb {
namespace {

constexpr float kRepeatsPerDiameter = 0.125f;
constexpr float kShortestWedge = 1e-5f;

/// `share` is the part of its length that the part's centre line runs through.
void FitCapsule(SceneObject& part, float diameter, float length, float share) {
    // The height is in the part's own scale. A straight part 4 long and 1 across gets 1 + 1/4,
    // which is 5 units, so the round caps are centred on its ends.
    if (auto* capsule = part.Get<CapsuleCollider>()) capsule->SetHeight(share + diameter / length);
}

void LayStraight(SceneObject& part, float diameter, float length) {
    part.SetLocalScale({diameter, length, diameter});
    FitCapsule(part, diameter, length, 1);
}

}  // namespace

void ControllerPipe::Setup() {
    SetNames();
    LayStraight(*pipe, width, length);
}

void ControllerPipe::SetupUVs() {
    MapMantle(*pipe, 1, kRepeatsPerDiameter / width);
}

void BentPipeController::LayPipe(const Joints& joints, const std::array<Vector3, 2>& footTurns) {
    SetNames();
    cub->SetLocalPosition(joints.center).SetLocalRotation(Euler(0, -90, joints.angle - 90));
    // FitCapsule divides by the length, so the middle is held to a smallest one.
    LayStraight(*cub, width, std::max(joints.middle, kSmallestSize));

    const Vector3 turns[] = {footTurns[0], footTurns[1], {-joints.angle, 0, 90}, {0, 180, 90}};
    for (size_t i = 0; i < prismas.size(); ++i) {
        const float cut = i < 2 ? joints.footMitre : joints.topMitre;
        SceneObject& wedge = prismas[i]->SetActive(cut > kShortestWedge);
        // A wedge with hardly any cut is switched off and skipped, since its capsule height would
        // be divided by almost nothing. A later setup with a longer cut switches it on again.
        if (!wedge.IsActive()) continue;
        wedge.SetLocalPosition(joints.origins[i]).SetLocalRotation(Euler(turns[i])).SetLocalScale({width, width, cut});
        FitCapsule(wedge, width, cut, 0.5f);
    }
}

void BentPipeController::SetupUVs() {
    MapMantle(*cub, 1, kRepeatsPerDiameter / width);
    for (const auto& wedge : prismas) MapMantle(*wedge, 2, kRepeatsPerDiameter / width);
}

void ControllerPipeSlope::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsPipeSlope>();
}

void ControllerPipeSlope::Resize(const Vector3& size) {
    const float diameter = std::max(size.x, kThinnest);
    // The height has to hold two diameters: {1, 0.5, 0.5} becomes {1, 2, 1}.
    SlopeController::Resize({diameter, std::max(size.y, 2 * diameter), std::max(size.z, diameter)});
}

void ControllerPipeSlope::Setup() {
    const Joints joints = JointsOf(ShapeFor(width));
    LayPipe(joints, {{{0, 0, -90}, {joints.angle, -180, -90}}});
}

void ControllerPipeCorner::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsPipeCorner>();
}

void ControllerPipeCorner::Resize(const Vector3& size) {
    const float diameter = std::max(size.x, kThinnest);
    // An elbow needs one diameter of height: {1, 0.5, 0.5} becomes {1, 1, 1}.
    SlopeController::Resize({diameter, std::max(size.y, diameter), std::max(size.z, diameter)});
}

void ControllerPipeCorner::Setup() {
    const Joints joints = JointsOf(ShapeFor(width));
    LayPipe(joints, {{{-90, 90, 0}, {joints.angle, 180, 90}}});
}

}  // namespace orb
