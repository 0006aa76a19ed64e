#pragma once

#include "engine/scene/template.h"
#include "level/authoring/controller_generic.h"
#include "level/authoring/presets.h"
#include "level/spawners/spawn_clock.h"

/// Pieces that send balls along their z axis. They stay in the level, with what they send under them.
namespace orb {

struct BulletSettings : SpawnTiming {
    float bulletSpeed = 1;

    void Clamp();
};

struct RollingBallSettings : SpawnTiming {
    float fallDistance = 100;

    void Clamp();
};

template <class Controller, class Settings>
class SpawnerPresets : public PresetsOf<Controller, Settings> {
public:
    void SetValues() override {
        Settings::Clamp();
        PresetsOf<Controller, Settings>::SetValues();
    }
};

/// Is not converted, but shoots by itself: bullets that dwindle away. Nothing resets it.
class ControllerBulletBallSpawner final : public FixedSizeController, public BulletSettings {
public:
    Template bulletBall;
    float bulletRange = 200;

    void OnLevelReady(SceneObject& levelTransform) override { isActive |= &levelTransform == &Object().Root(); }
    void OnStep() override;

private:
    void EquipHandle(RemoteControl& handle) override;
    void PrepareForGame() override {}

    bool isActive = false;
    SpawnClock clock{SpawnClock::FirstShot::OneIntervalLater};
};

/// Its handle is `bulletRange` long. Bullets fly from its middle to the receiver.
class ControllerBulletBallSpawner2 final : public ControllerGeneric, public BulletSettings {
public:
    static constexpr float kMarkerInset = 0.5f;

    Template bulletBall;
    float bulletRange = 10;
    Ref<SceneObject> spawner, receiver;       ///< Markers near the two ends of the handle.
    Ref<SceneObject> startPortal, endPortal;  ///< What is seen of it; they may hang from the markers.

private:
    void EquipHandle(RemoteControl& handle) override;
    void Resize(const Vector3& size) override { bulletRange = size.z; }
    Vector3 Size() const override { return {1, 1, bulletRange}; }
    void PinManualScale(RemoteControl& handle) const override { PinWholeScale(handle); }
    void Setup() override;
    void PrepareForGame() override;
};

class ControllerRollingBallSpawner final : public FixedSizeController, public RollingBallSettings {
public:
    Template rollingBall;
    Ref<SceneObject> ballDummy;  ///< Stands in for the balls while the level is edited.

private:
    void EquipHandle(RemoteControl& handle) override;
    void PrepareForGame() override;
};

class PresetsBulletBallSpawner final : public SpawnerPresets<ControllerBulletBallSpawner, BulletSettings> {};
class PresetsBulletBallSpawner2 final : public SpawnerPresets<ControllerBulletBallSpawner2, BulletSettings> {};
class PresetsRollingBallSpawner final : public SpawnerPresets<ControllerRollingBallSpawner, RollingBallSettings> {};

}  // namespace orb
