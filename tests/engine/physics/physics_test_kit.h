#pragma once

#include <functional>
#include <map>

#include "engine/assets/mesh.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/matchers.h"
#include "support/test_engine.h"

namespace orb::physics_test {

inline constexpr float kRadius = 0.5f;
inline constexpr int kBallLayer = 8;

/// Runs whatever a test gives it in the hooks of its object.
struct Script final : Component {
    Action step, frame, afterFrame;

    void OnStep() override { step ? step() : void(); }
    void OnFrame() override { frame ? frame() : void(); }
    void OnAfterFrame() override { afterFrame ? afterFrame() : void(); }
};

inline Script& AddScript() {
    return Scene::Create("Script").Add<Script>();
}

/// Counts the contact and trigger hooks of its object, by the other collider.
struct Listener final : Component {
    enum Hook { kBegin, kStay, kEnd, kEnter, kInside, kExit };

    std::map<const Collider*, std::array<int, 6>> counts;
    std::function<void(Hook, Collider&)> onHook;
    Vector3 lastImpact, lastNormal, lastPoint;

    int Count(Hook hook, const Collider& other) { return counts[&other][hook]; }

    void OnContactBegin(const Collision& collision) override {
        lastImpact = collision.relativeVelocity;
        lastNormal = collision.normal;
        lastPoint = collision.point;
        Note(kBegin, collision.collider);
    }
    void OnContactStay(const Collision& collision) override { Note(kStay, collision.collider); }
    void OnContactEnd(const Collision& collision) override { Note(kEnd, collision.collider); }
    void OnTriggerEnter(Collider& other) override { Note(kEnter, other); }
    void OnTriggerStay(Collider& other) override { Note(kInside, other); }
    void OnTriggerExit(Collider& other) override { Note(kExit, other); }

private:
    void Note(Hook hook, Collider& other) {
        ++counts[&other][hook];
        if (onHook) onHook(hook, other);
    }
};

inline BoxCollider& AddBox(const Vector3& center, const Vector3& size) {
    return Scene::Create("Box", center).Add<BoxCollider>(size);
}

/// Its top is at height 0.
inline BoxCollider& AddFloor(float size = 40) {
    return AddBox({0, -0.5f, 0}, {size, 1, size});
}

/// Without drag, so that any speed it loses is lost to the track.
inline RigidBody& AddBall(const Vector3& position = {0, kRadius, 0}) {
    SceneObject& ball = Scene::Create("Ball", position);
    ball.SetLayer(kBallLayer).Add<SphereCollider>(kRadius);
    RigidBody& body = ball.Add<RigidBody>();
    body.mass = 5;
    body.angularDrag = 0;
    body.maxAngularVelocity = 100;
    return body;
}

/// Sends a ball along z without slip, on a contact that lies `arm` below its centre.
inline void Roll(RigidBody& ball, float speed, float arm = kRadius) {
    ball.SetVelocity(kForward * speed);
    ball.SetAngularVelocity(kRight * (speed / arm));
}

inline RigidBody& AddCrate(const Vector3& position) {
    return AddBox(position, kOne).Object().Add<RigidBody>();
}

inline RigidBody& MakeKinematic(SceneObject& object) {
    RigidBody& body = object.Add<RigidBody>();
    body.SetKinematic(true);
    return body;
}

/// A sheet of `columns` by `rows` quads; `surface` is asked for points with both arguments in 0..1.
inline MeshCollider& AddSheet(int columns, int rows, const std::function<Vector3(float, float)>& surface) {
    Mesh mesh{.submeshes = {{}}};
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const uint32_t corner = mesh.vertices.size(), ahead = corner + columns + 1;
            mesh.vertices.push_back({surface(float(column) / columns, float(row) / rows)});
            if (row == rows || column == columns) continue;
            mesh.submeshes[0].insert(mesh.submeshes[0].end(),
                                     {corner, ahead, ahead + 1, corner, ahead + 1, corner + 1});
        }
    }
    return Scene::Create("Sheet").Add<MeshCollider>(std::make_shared<Mesh>(mesh));
}

inline MeshCollider& AddMeshFloor() {
    return AddSheet(20, 20, [](float u, float v) { return Vector3(40 * u - 20, 0, 40 * v - 20); });
}

/// The ball's own test, made where it is shown.
inline bool IsGrounded(const RigidBody& ball) {
    return Physics::OverlapsSphere(ball.Object().Position(), 1.05f * kRadius, ~LayerBits::Of({kBallLayer}));
}

}  // namespace orb::physics_test
