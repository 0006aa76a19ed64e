#pragma once

#include "level/authoring/controller_generic.h"
#include "level/authoring/presets.h"

/// Pieces that turn about their z axis. Hubs and drums are unit cylinders whose y axis lies along it.
namespace orb {

struct RotorSettings {
    float maxAngle = 15;  ///< Counts only with `yoyoLoop`.
    bool yoyoLoop = false;
    float rotationSpeed = 10;
    float startDelay = 0;
};

struct PropellerSettings : RotorSettings {
    float startAngle = 0;
    int bladesCount = 1;
    float bladeWidth = 1;
    float hubSize = 1;
};

/// Its `width` and `height` are the diameter of the circle that the blades sweep.
class ControllerPropeller final : public BoxController, public PropellerSettings {
public:
    Ref<SceneObject> propellerHub;  ///< With a kinematic body.
    Ref<SceneObject> propellerHubRenderer;
    std::vector<Ref<SceneObject>> propellerBlades;  ///< Unit cubes. The others are copies of the first.

    ControllerPropeller() : BoxController({3, 3, 10}) {}

private:
    void EquipHandle(RemoteControl& handle) override;
    void Resize(const Vector3& size) override;
    void PinManualScale(RemoteControl& handle) const override { handle.scale.y = handle.Object().LocalScale().y; }
    void Setup() override;
    void CopyBlades();
    void SetupUVs() override;
    void SetNames() override;
    void SetParenting() override;
    void SetUpRuntime() override;
};

class PresetsPropeller final : public PresetsOf<ControllerPropeller, PropellerSettings> {};

struct RollerSettings : RotorSettings {
    bool includeNuts = false;  ///< The nuts count towards its length.
    bool isElliptical = false;
};

class ControllerRoller final : public BoxController, public RollerSettings {
public:
    Ref<SceneObject> roller;                   ///< With a kinematic body.
    Ref<SceneObject> centerFront, centerBack;  ///< Turn with it.
    Ref<SceneObject> nutFront, nutBack;        ///< Stand still.
    float nutOffset = 0;
    float nutLength = 0.1f;

    ControllerRoller() : BoxController({3, 3, 10}) {}

private:
    void EquipHandle(RemoteControl& handle) override;
    void Resize(const Vector3& size) override;
    void PinManualScale(RemoteControl& handle) const override { handle.scale.y = handle.Object().LocalScale().y; }
    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;
    void SetParenting() override;
    void SetUpRuntime() override;
};

class PresetsRoller final : public PresetsOf<ControllerRoller, RollerSettings> {
public:
    void SetValues() override;
};

}  // namespace orb
