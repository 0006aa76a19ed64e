#pragma once

#include "level/authoring/remote_control.h"

namespace orb {

/// The authoring controller of a level piece.
///
/// In an edit scene it lays out the piece's parts, its children, to fit its handle. When its level is put in place it
/// names them, hands them to the level with whatever moves them, and removes the piece.
class ControllerGeneric : public Component {
public:
    static constexpr float floorHeight = 0.5f;
    static inline int remotesCount = 0;

    Ref<RemoteControl> remoteControl;

    /// "LEVEL", which is made if the scene has none.
    SceneObject& GetLevelParent();
    void AssureParenting() { Object().SetParent(&GetLevelParent()); }

    /// The handle, which is made on first use with the piece's pose, size and presets.
    RemoteControl& SetupRemoteControl();
    bool IsRemoteControlActive() const { return remoteControl && remoteControl->isActive; }
    void SetRemoteControl(RemoteControl* rc) { remoteControl = rc; }

    /// Makes this piece like the one of the same kind that `rc` shapes: pose, size, placement and presets.
    virtual void CopyFromRemoteControl(RemoteControl& rc);
    void CopyParentingFromRemoteControl(const RemoteControl& rc);
    void SetStatic(bool newStaticState);

    void OnLevelInPlace(SceneObject& levelTransform);
    virtual void OnLevelReady(SceneObject& /*levelTransform*/) {}

    void OnCreate() override;
    void OnEditFrame() override;

protected:
    static constexpr float kSmallestSize = 0.0001f;

    // Editing, in the order of a frame

    /// Gives a new handle what the kind needs: presets, markers.
    virtual void EquipHandle(RemoteControl& /*handle*/) {}
    /// Takes the piece's sizes from a handle's scale, within their limits.
    virtual void Resize(const Vector3& size) = 0;
    /// The scale that the piece wants its handle to have.
    virtual Vector3 Size() const = 0;
    /// Tells a handle with `manualScale` what the piece does not let it choose.
    virtual void PinManualScale(RemoteControl& /*handle*/) const {}
    virtual void Setup() {}
    virtual void SetupUVs() {}

    /// For `PinManualScale`, where it may choose nothing.
    void PinWholeScale(RemoteControl& handle) const { handle.Object().SetLocalScale(handle.scale = Size()); }

    // Conversion

    /// The usual one: the three steps below, and then the piece is removed.
    virtual void PrepareForGame();
    /// The merge pass finds parts by these names.
    virtual void SetNames() {}
    virtual void SetParenting();
    virtual void SetUpRuntime() {}

    void MoveToLevel(SceneObject& part) { part.SetParent(Object().Parent()); }

private:
    void InitRemoteControl();

    Ref<SceneObject> levelParent;
    bool converted = false;
};

/// A piece whose three sizes are free.
class BoxController : public ControllerGeneric {
public:
    float width = 1;
    float height = 1;
    float length = 1;

protected:
    BoxController() = default;
    explicit BoxController(const Vector3& size) : width(size.x), height(size.y), length(size.z) {}

    void Resize(const Vector3& size) override;
    Vector3 Size() const override { return {width, height, length}; }
};

/// A piece that is as thick as a floor, with its origin on the middle of its top.
class SlabController : public ControllerGeneric {
public:
    float width = 1;
    float length = 1;

protected:
    void Resize(const Vector3& size) override;
    Vector3 Size() const override { return {width, floorHeight, length}; }
    void PinManualScale(RemoteControl& handle) const override { handle.scale.y = floorHeight; }

    /// Fits a block, whose mesh is one unit square and a quarter high, under the origin.
    void LayBlock(SceneObject& block) const;
};

/// A piece whose handle cannot be scaled.
class FixedSizeController : public ControllerGeneric {
public:
    Vector3 fixedScale;

protected:
    explicit FixedSizeController(const Vector3& scale = kOne) : fixedScale(scale) {}

    void Resize(const Vector3&) override {}
    Vector3 Size() const override { return fixedScale; }
    void PinManualScale(RemoteControl& handle) const override { PinWholeScale(handle); }
};

}  // namespace orb
