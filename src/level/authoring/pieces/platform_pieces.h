#pragma once

#include "level/authoring/controller_generic.h"
#include "level/authoring/presets.h"

namespace orb {

struct HingeSettings {
    float platformLenght = 1;
    float platformAngle = 0;  ///< How far the plank leans forward.
};

/// A plank that stands on a hinge, whose axis is the piece's x axis.
class ControllerPlatformHinge final : public ControllerGeneric, public HingeSettings {
public:
    static constexpr float kSmallest = 0.1f;

    Ref<SceneObject> platformPivot;
    Ref<SceneObject> platform;                          ///< A unit cube under the pivot.
    Ref<SceneObject> platformBalama1, platformBalama2;  ///< The leaves, under the pivot too.
    Ref<SceneObject> hinge;                             ///< One unit across and two long, along its y axis.
    Ref<SceneObject> platformBase;                      ///< 0.7 wide.
    float width = 1;
    float height = 0.5f;  ///< The hinge's diameter.

private:
    void EquipHandle(RemoteControl& handle) override;
    void Resize(const Vector3& size) override;
    Vector3 Size() const override { return {width, height, height}; }
    void PinManualScale(RemoteControl& handle) const override { handle.scale.y = handle.scale.z = height; }
    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;
    void SetParenting() override;
    void SetUpRuntime() override;
};

class PresetsPlatformHinge final : public PresetsOf<ControllerPlatformHinge, HingeSettings> {
public:
    void SetValues() override;
};

struct BalanceSettings {
    bool includeNuts = false;  ///< The nuts count towards its width.
    float unghiMaxim = 15;     ///< How far it tips.
    bool autoMovement = false;
    float autoMovementSpeed = 10;
    float startDelay = 0;
};

/// A seesaw about the piece's x axis.
class ControllerPlatformBalance final : public ControllerGeneric, public BalanceSettings {
public:
    static constexpr float kClearance = 0.25f;  ///< The plank is this much shorter than the piece.

    Ref<SceneObject> cub;                ///< A unit cube with a body; its z axis is up.
    Ref<SceneObject> nutLeft, nutRight;  ///< May be empty.
    float latime = 1;                    ///< Width.
    float lungime = 10;                  ///< Length.
    float grosime = 0.5f;                ///< Thickness.
    float nutWidth = 0.131f;

private:
    void EquipHandle(RemoteControl& handle) override;
    void Resize(const Vector3& size) override;
    Vector3 Size() const override { return {latime, grosime, lungime}; }
    void PinManualScale(RemoteControl& handle) const override { handle.scale.y = grosime; }
    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;
    void SetUpRuntime() override;
};

class PresetsPlatformBalance final : public PresetsOf<ControllerPlatformBalance, BalanceSettings> {
public:
    void SetValues() override;
};

struct TemporarySettings {
    float fadeTime = 2;
};

class ControllerPlatformTemporary final : public SlabController, public TemporarySettings {
public:
    Ref<SceneObject> cub;  ///< One unit square; it is stretched with the piece.

private:
    void EquipHandle(RemoteControl& handle) override;
    void Setup() override { Object().SetLocalScale({width, 1, length}); }
    void SetupUVs() override;
    void SetNames() override { cub->name = "Platform Temporary"; }
    void SetUpRuntime() override;
};

class PresetsPlatformTemporary final : public PresetsOf<ControllerPlatformTemporary, TemporarySettings> {
public:
    void SetValues() override;
};

}  // namespace orb
