#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace orb {

struct Mesh;
class RigidBody;

namespace physics {
class Fixture;
struct Shape;
}  // namespace physics

/// A solid shape or a trigger volume. Sizes are local: the object's world scale applies to them.
///
/// A collider belongs to the nearest RigidBody at or above its object. Without one it stands still, unless its
/// object keeps being moved, turned or carried by a parent: then it pushes and carries what it touches. A single
/// change of pose is a teleport.
class Collider : public Component {
public:
    PhysicsMaterial material;

    ~Collider() override;

    /// A trigger stops nothing. It reports every collider that has a body, kinematic or not.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { Change(isTrigger_, isTrigger); }

    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& center) { Change(center_, center); }

    /// The enabled body that this collider belongs to, or null.
    RigidBody* AttachedBody() const;
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(const Vector3& center = {});

    /// Sets a value that the shape is built from.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Rebuild();
    }

private:
    friend class physics::Fixture;

    virtual physics::Shape MakeShape(const Vector3& scale, bool isDynamic) const = 0;
    void Rebuild();

    Vector3 center_;
    bool isTrigger_ = false;
    std::unique_ptr<physics::Fixture> fixture_;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const Vector3& size = kOne, const Vector3& center = {}) : Collider(center), size_(size) {}

    const Vector3& Size() const { return size_; }
    void SetSize(const Vector3& size) { Change(size_, size); }

private:
    physics::Shape MakeShape(const Vector3& scale, bool isDynamic) const override;

    Vector3 size_;
};

/// Stays round under any scale: the largest of the three factors applies.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, const Vector3& center = {}) : Collider(center), radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }

private:
    physics::Shape MakeShape(const Vector3& scale, bool isDynamic) const override;

    float radius_;
};

/// A rod with round ends, which count towards its height.
class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Axis direction = Axis::Y)
        : radius_(radius), height_(height), direction_(direction) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    float Height() const { return height_; }
    void SetHeight(float height) { Change(height_, height); }
    Axis Direction() const { return direction_; }
    void SetDirection(Axis direction) { Change(direction_, direction); }

private:
    physics::Shape MakeShape(const Vector3& scale, bool isDynamic) const override;

    float radius_;
    float height_;
    Axis direction_;
};

/// The triangles of a mesh, solid from both sides, or its convex hull. On a dynamic body it is always the hull.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh = {}) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(const std::shared_ptr<const Mesh>& mesh) { Change(mesh_, mesh); }
    bool IsConvex() const { return isConvex_; }
    void SetConvex(bool isConvex) { Change(isConvex_, isConvex); }

private:
    physics::Shape MakeShape(const Vector3& scale, bool isDynamic) const override;

    std::shared_ptr<const Mesh> mesh_;
    bool isConvex_ = false;
};

}  // namespace orb
