#include "level/platforms/conveyor.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace orb {
namespace {

constexpr size_t kBeltSlot = 1;
constexpr float kTilesPerUnit = 0.25f;

}  // namespace

void Conveyor::TakeStart() {
    rigidbody = Object().Require<RigidBody>();
    renderer = Object().Require<MeshRenderer>();
    initialPosition = Object().Position();
}

void Conveyor::Initialize() {
    rigidbody->SetKinematic(true);
}

void Conveyor::Advance(float step) {
    // It never leaves its place, but the simulation sees it travel there in every step.
    const float travel = speed * step;
    Object().SetPosition(initialPosition - Object().Forward() * travel);
    rigidbody->MovePosition(initialPosition);

    Vector2& textureOffset = renderer->OwnMaterial(kBeltSlot).textureOffset;
    textureOffset = {0, Repeat(textureOffset.y - std::abs(travel) * kTilesPerUnit, 1)};
}

}  // namespace orb
