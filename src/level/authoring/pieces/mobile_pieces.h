#pragma once

#include <vector>

#include "level/authoring/pieces/marker.h"
#include "level/authoring/pieces/slope_controller.h"
#include "level/authoring/slope_presets.h"

namespace orb {

class FerryBar;
class PlatformMobile;

/// Marks one end of a platform's path, and has the platform's size and rotation.
template <class Controller>
class PathMarker : public Marker<Controller> {
public:
    void OnEditFrame() override {
        if (this->platformRC && this->IsRemoteControlActive()) {
            const SceneObject& platform = this->platformRC->Object();
            this->remoteControl->Object().SetRotation(platform.Rotation()).SetLocalScale(platform.LocalScale());
        }
        Marker<Controller>::OnEditFrame();
    }

private:
    void SetupUVs() override {}
};

class ControllerPlatformMobileTarget final : public PathMarker<SlabController> {
public:
    Ref<SceneObject> cube;  ///< May be empty.

private:
    void Setup() override;
};

class ControllerPlatformMobileSlopeTarget final : public PathMarker<SlabSlopeController> {};

struct MobileSettings {
    float startDelay = 0;
    float speed = 1;
    float pause = 0;  ///< At each end.
};

/// The path of a piece that shuttles between two markers.
class MobilePath : public MobileSettings {
public:
    /// A bar across the way on to or off the platform, and whether it lets the ball by while the platform rests at
    /// its start, or at its finish.
    struct Gate {
        Ref<FerryBar> bar;
        bool atStart = true;
    };

    Template controllerStartTemplate, controllerFinishTemplate;
    Ref<SceneObject> start, finish;  ///< Made with the piece's handle, unless they are set by then.
    /// Parts of the piece that go along with the platform, each on a kinematic body of its own.
    std::vector<Ref<SceneObject>> riders;
    /// Tied to the platform as it comes to life.
    std::vector<Gate> gates;

    RemoteControl& StartHandle() const { return start->Require<ControllerGeneric>().SetupRemoteControl(); }
    RemoteControl& FinishHandle() const { return finish->Require<ControllerGeneric>().SetupRemoteControl(); }

protected:
    template <class Target>
    void CreateMarkers(RemoteControl& handle) {
        if (!start) start = CreateMarker<Target>(controllerStartTemplate, handle).Object();
        if (!finish) finish = CreateMarker<Target>(controllerFinishTemplate, handle).Object();
        LayOutPath(handle);
    }
    /// Gives the three handles the places and the placement tree of the piece that `source` shapes.
    void CopyPath(RemoteControl& handle, const RemoteControl& source);
    /// Makes `body` travel the path as `piece` would, with its riders and gates, and removes the markers.
    PlatformMobile& SetInMotion(SceneObject& body, const SceneObject& piece);

private:
    /// One length behind the piece, and one ahead.
    void LayOutPath(RemoteControl& handle);
};

class ControllerPlatformMobile final : public SlabController, public MobilePath {
public:
    Ref<SceneObject> cube;  ///< A block with a kinematic body.

    void CopyFromRemoteControl(RemoteControl& rc) override;

private:
    void EquipHandle(RemoteControl& handle) override;
    void Setup() override { LayBlock(*cube); }
    void SetupUVs() override;
    void SetNames() override { cube->name = "Platform Mobile"; }
    void SetUpRuntime() override { SetInMotion(*cube, Object()); }
};

/// Each of its five parts has a kinematic body.
class ControllerPlatformMobileSlope final : public SlabSlopeController, public MobilePath {
public:
    void CopyFromRemoteControl(RemoteControl& rc) override;

private:
    void EquipHandle(RemoteControl& handle) override;
    void SetNames() override { NameParts("Platform Mobile Slope", "Platform Mobile Slope Prisma "); }
    void SetUpRuntime() override;
};

template <class Base>
class PathPresets : public Base {
public:
    void SetPositionControllerStart(const Vector3& pos) { Path().StartHandle().SetPosition(pos); }
    void SetPositionControllerFinish(const Vector3& pos) { Path().FinishHandle().SetPosition(pos); }

private:
    MobilePath& Path() {
        this->Init();
        return *this->controller;
    }
};

class PresetsPlatformMobile final : public PathPresets<PresetsOf<ControllerPlatformMobile, MobileSettings>> {};
class PresetsPlatformMobileSlope final
    : public PathPresets<SlopePresets<ControllerPlatformMobileSlope, FirstAngle::FromController, MobileSettings>> {};

}  // namespace orb
