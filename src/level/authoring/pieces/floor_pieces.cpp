/*
 * Lays out flat and sloped floors and readies them for the game. A flat floor is one block, or a
 * block within a frame of four margins. Both kinds name their parts during setup, with a suffix
 * taken from the piece's tag, and go through FinishSurface before the base class prepares them.
 */
#include "level/authoring/pieces/floor_pieces.h"

#include "level/authoring/bumpy_surface.h"
#include "level/authoring/texture_mapping.h"
#include "play/layers.h"

namespace orb {
namespace {

constexpr float kNarrowestMargin = 0.01f;

std::string TwinSuffix(const SceneObject& piece) {
    return piece.tag == tag::kSlippery ? "Slippery" : "";
}

void FinishSurface(SceneObject& piece) {
    for (BumpySurface* surface : piece.GetAllInTree<BumpySurface>()) surface->FreezeBumps();
    // The ball reads the tag of what it touches, and the piece is about to go.
    if (piece.tag != tag::kSlippery) return;
    for (SceneObject* part : piece.Tree()) part->tag = tag::kSlippery;
}

}  // namespace

void ControllerFloor::Setup() {
    SetNames();
    // Margins of zero or less become 0.01, so the frame's parts keep a width.
    marginLateralWidth = std::max(marginLateralWidth, kNarrowestMargin);
    marginForwardWidth = std::max(marginForwardWidth, kNarrowestMargin);
    LayBlock(*cub);
    // Must follow LayBlock, because LayMargins replaces the block's scale with the smaller inner
    // one.
    if (cubMarginBack && cubMarginForward && cubMarginLeft && cubMarginRight) LayMargins();
}

void ControllerFloor::LayMargins() {
    const float inner = width - 2 * marginLateralWidth;
    cub->SetLocalScale({inner, 4 * floorHeight, length - 2 * marginForwardWidth});

    const auto layPair = [](SceneObject& high, SceneObject& low, const Vector3& position, const Vector3& size) {
        high.SetLocalPosition(position).SetLocalScale(size * 4.0f);
        low.SetLocalPosition(-position).SetLocalScale(size * 4.0f);
    };
    // The factor 4 is there because the parts are quarter-unit cubes. In a length of 4 with
    // margins of 0.1, the forward one is centred at 1.95 and ends at 2.
    layPair(*cubMarginForward, *cubMarginBack, {0, 0, (length - marginForwardWidth) / 2},
            {inner, floorHeight, marginForwardWidth});
    // The sides run the full length while the other pair fills just the inner width, so no corner
    // is covered twice.
    layPair(*cubMarginRight, *cubMarginLeft, {(width - marginLateralWidth) / 2, 0, 0},
            {marginLateralWidth, floorHeight, length});
    if (theCollider) theCollider->SetLocalScale(Size());
}

void ControllerFloor::SetupUVs() {
    MapFlatBox(*cub);
}

void ControllerFloor::PrepareForGame() {
    // Goes first, while the parts are still in the piece's tree.
    FinishSurface(Object());
    SlabController::PrepareForGame();
}

void ControllerFloor::SetNames() {
    cub->name = "FloorBlock" + TwinSuffix(Object());
}

void ControllerFloorSlope::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsFloorSlope>();
}

void ControllerFloorSlope::Setup() {
    SetNames();
    SlabSlopeController::Setup();
}

void ControllerFloorSlope::PrepareForGame() {
    FinishSurface(Object());
    SlabSlopeController::PrepareForGame();
}

void ControllerFloorSlope::SetNames() {
    NameParts("FloorSlope", "FloorSlopePrism", TwinSuffix(Object()));
}

}  // namespace orb
