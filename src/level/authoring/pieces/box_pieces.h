/*
 * Declares the pieces whose three sizes come from the handle's scale. They are sized in one of two
 * ways: a StretchedController scales the whole piece over unit-sized parts, while the decoration
 * and the camera view leave the piece's scale alone and size their one part in Setup.
 */
#pragma once

#include "level/authoring/controller_generic.h"
#include "level/authoring/presets.h"
#include "play/camera/camera_view_trigger.h"

namespace orb {

/// A piece that takes its handle's scale itself, so that its unit-sized parts fill the handle's box.
class StretchedController : public BoxController {
protected:
    // Children inherit this scale, so a part that is also given the real size would be scaled
    // twice.
    void Setup() override { Object().SetLocalScale(Size()); }
};

// Keeps the usual parenting, so all its children go to the level.
class ControllerWall final : public StretchedController {
public:
    Ref<SceneObject> cube;

private:
    void SetupUVs() override;
    void SetNames() override { cube->name = "Wall"; }
};

/// A block that hangs from its origin.
class ControllerDecoration final : public BoxController {
public:
    Ref<SceneObject> cub;

private:
    void Setup() override;
    void SetupUVs() override;
    void SetNames() override { cub->name = "Decoration"; }
};

// Counts from 1, so a value of 0 matches no type and the part is named plain "Ramp".
enum class JumpRampType { Flat = 1, Curved, Circular };

class ControllerRamp final : public StretchedController {
public:
    Ref<SceneObject> ramp;
    JumpRampType rampType = JumpRampType::Flat;

private:
    void EquipHandle(RemoteControl& handle) override;
    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;
    // Only the ramp goes to the level; any other child is destroyed with the piece.
    void SetParenting() override { MoveToLevel(*ramp); }
};

enum class PushObjectType { box = 1, ball };

class ControllerPushBox final : public StretchedController {
public:
    Ref<SceneObject> box;  ///< With a body.
    // Mass per cubic unit, multiplied by the three sizes at conversion.
    float density = 3;
    PushObjectType objectType = PushObjectType::box;

private:
    void EquipHandle(RemoteControl& handle) override;
    void SetupUVs() override;
    void SetParenting() override { MoveToLevel(*box); }
    void SetUpRuntime() override;
};

class PresetsPushBox final : public PresetsOf<ControllerPushBox> {};

// The piece inherits these settings and its presets take the same struct, so the names and
// defaults are written once.
struct CameraViewSettings {
    CameraHorizontalFollowMode viewType = CameraHorizontalFollowMode::normal;
};

class ControllerCameraView final : public BoxController, public CameraViewSettings {
public:
    Ref<SceneObject> cube;  ///< With a unit trigger box.

private:
    void EquipHandle(RemoteControl& handle) override;
    // The cube's pose is reset in each edit frame, so moving the cube itself has no lasting
    // effect; the handle has to be moved.
    void Setup() override { cube->SetLocalPosition(kZero).SetLocalRotation({}).SetLocalScale(Size()); }
    void PrepareForGame() override;
};

class PresetsCameraView final : public PresetsOf<ControllerCameraView, CameraViewSettings> {};

}  // namespace orb
