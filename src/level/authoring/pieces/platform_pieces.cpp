/*
 * Builds hinged planks, seesaws and temporary platforms. Setup places or stretches the parts by
 * the current measurements, and SetUpRuntime copies the settings to the component that acts in the
 * game. The presets either raise a value that is too small before they pass it on or, for the
 * seesaw, put two values back afterwards.
 */
#include "level/authoring/pieces/platform_pieces.h"

#include "level/authoring/texture_mapping.h"
#include "level/platforms/platform_balance.h"
#include "level/platforms/platform_hinge.h"
#include "level/platforms/platform_temporary.h"

namespace orb {

void ControllerPlatformHinge::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsPlatformHinge>();
}

void ControllerPlatformHinge::Resize(const Vector3& size) {
    width = std::max(size.x, kSmallest);
    platformLenght = std::max(platformLenght, kSmallest);
}

void ControllerPlatformHinge::Setup() {
    platform->SetLocalScale({width, platformLenght, height / 2});
    // The plank stands on the hinge's surface: with a height of 0.5 and a length of 1, its centre
    // is at 0.75 and its foot at 0.25, the hinge's radius. The offset is in the pivot's space, so
    // turning the pivot leans the plank about the hinge's axis.
    platform->SetLocalPosition({0, (height + platformLenght) / 2, 0});
    platformPivot->SetLocalRotation(Euler(platformAngle, 0, 0));
    // The hinge is two units long, so this scale makes it 0.4 longer than the plank is wide.
    hinge->SetLocalScale({height, (width + 0.4f) / 2, height});
    platformBalama1->SetLocalPosition({-(width - 1) / 2, 0, 0});
    platformBalama2->SetLocalPosition({(width - 1) / 2, 0, 0});
    platformBase->SetLocalScale({(width - 0.3f) / 0.7f, 1, 1});
}

void ControllerPlatformHinge::SetupUVs() {
    MapBox(*platform, 1);
}

void ControllerPlatformHinge::SetNames() {
    platform->name = "Platform Hinge";
    hinge->name = "Platform Hinge Base Collider";
    platformBase->name = "Platform Hinge Base";
}

void ControllerPlatformHinge::SetParenting() {
    for (const auto& part : {platform, platformBase, hinge}) MoveToLevel(*part);
    // The leaves move from the pivot to the plank, so that they swing with it.
    for (const auto& leaf : {platformBalama1, platformBalama2}) leaf->SetParent(platform.Get());
}

void ControllerPlatformHinge::SetUpRuntime() {
    auto& plank = platform->Add<PlatformHinge>();
    plank.width = width;
    plank.height = height;
    plank.platformLenght = platformLenght;
}

void PresetsPlatformHinge::SetValues() {
    platformLenght = std::max(platformLenght, ControllerPlatformHinge::kSmallest);
    PresetsOf::SetValues();
}

void ControllerPlatformBalance::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsPlatformBalance>();
}

void ControllerPlatformBalance::Resize(const Vector3& size) {
    latime = std::max(size.x, 1.0f);
    lungime = std::max(size.z, 1.0f);
}

void ControllerPlatformBalance::Setup() {
    // Nuts that count towards the width take their share off both sides. A seesaw 2 wide then has
    // its edges at 0.869 and a plank of 1.738; otherwise the plank takes the full 2.
    const float edge = latime / 2 - (includeNuts ? nutWidth : 0);
    cub->SetLocalPosition(kZero).SetLocalRotation(Euler(-90, 0, 0));
    // The turn above sets the block's z axis upright, so the length goes into y and the thickness
    // into z.
    cub->SetLocalScale({2 * edge, lungime - kClearance, grosime});
    if (nutLeft) nutLeft->SetLocalPosition({-edge, 0, 0});
    if (nutRight) nutRight->SetLocalPosition({edge, 0, 0});
}

void ControllerPlatformBalance::SetupUVs() {
    MapBox(*cub, kFloorRepeats);
}

void ControllerPlatformBalance::SetNames() {
    cub->name = "Platform Balance";
    if (nutLeft) nutLeft->name = "Platform Balance Nut Left";
    if (nutRight) nutRight->name = "Platform Balance Nut Right";
}

void ControllerPlatformBalance::SetUpRuntime() {
    auto& seesaw = cub->Add<PlatformBalance>();
    seesaw.angleLimit = unghiMaxim;
    seesaw.autoMovement = autoMovement;
    seesaw.autoMovementSpeed = autoMovementSpeed;
    seesaw.autoMovementStartDelay = startDelay;
}

void PresetsPlatformBalance::SetValues() {
    if (!controller) return;
    const BalanceSettings before = *controller;
    PresetsOf::SetValues();
    // Without automatic movement the seesaw keeps the speed and delay it had, whatever the presets
    // hold.
    if (autoMovement) return;
    controller->autoMovementSpeed = before.autoMovementSpeed;
    controller->startDelay = before.startDelay;
}

void ControllerPlatformTemporary::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsPlatformTemporary>();
}

void ControllerPlatformTemporary::SetupUVs() {
    MapFlatBox(*cub);
}

void ControllerPlatformTemporary::SetUpRuntime() {
    // A block without the component is left as it is.
    if (auto* platform = cub->Get<PlatformTemporary>()) platform->fadeTime = fadeTime;
}

void PresetsPlatformTemporary::SetValues() {
    fadeTime = std::max(fadeTime, 0.1f);
    PresetsOf::SetValues();
}

}  // namespace orb
