#pragma once

#include "level/authoring/controller_generic.h"
#include "level/authoring/presets.h"

namespace orb {

class LevelFinishActivator;
class Trampoline;

/// Anything that only needs placing. It stays in the level as it is.
class ControllerFixedSize : public FixedSizeController {
public:
    explicit ControllerFixedSize(const Vector3& scale = {3, 1, 4}) : FixedSizeController(scale) {}

private:
    void PrepareForGame() override {}
};

class ControllerBallSpawnPoint final : public ControllerFixedSize {
public:
    ControllerBallSpawnPoint() : ControllerFixedSize(kOne) {}
};

/// One of the level's two ends. The piece stays, and loses only its controller.
class PadController : public FixedSizeController {
public:
    PadController() : FixedSizeController({3, 0.125f, 3}) {}

private:
    void PrepareForGame() override { Destroy(); }
};

class ControllerLevelStart final : public PadController {};
class ControllerLevelEnd final : public PadController {};

class ControllerLevelFinishActivator final : public FixedSizeController {
public:
    Ref<SceneObject> buttonBody;
    Ref<LevelFinishActivator> activator;

    ControllerLevelFinishActivator() : FixedSizeController({2, 0.15f, 2}) {}

private:
    void SetNames() override;
};

struct TrampolineSettings {
    float force = 20;
};

class ControllerTrampoline final : public FixedSizeController, public TrampolineSettings {
public:
    Ref<Trampoline> trampoline;
    std::vector<Ref<SceneObject>> trampolineParts;  ///< The one named "Outside" is merged.

    ControllerTrampoline() : FixedSizeController({2.25f, 0.125f, 2.25f}) {}

private:
    void EquipHandle(RemoteControl& handle) override;
    void SetNames() override;
    void SetUpRuntime() override;
};

class PresetsTrampoline final : public PresetsOf<ControllerTrampoline, TrampolineSettings> {};

}  // namespace orb
