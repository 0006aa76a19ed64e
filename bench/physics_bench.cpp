#include <benchmark/benchmark.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/test_engine.h"

namespace orb {
namespace {

constexpr int kBodies = 550;

/// One step of a level of 550 bodies: a field of abutting floor tiles, and balls that never stop rolling over it.
void PhysicsStep(benchmark::State& state) {
    TestEngine test;
    test.fps = 50;
    const int ballCount = state.range(0), tileCount = kBodies - ballCount;
    const auto tile = [](int i) { return Vector3(i % 25 * 4, 0, i / 25 * 4); };
    for (int i = 0; i < tileCount; ++i) Scene::Create("Tile", tile(i)).Add<BoxCollider>(Vector3(4, 1, 4));

    std::vector<RigidBody*> balls;
    for (int i = 0; i < ballCount; ++i) {
        SceneObject& ball = Scene::Create("Ball", tile(i) + Vector3(0, 1, 1));
        ball.Add<SphereCollider>();
        balls.push_back(&ball.Add<RigidBody>());
    }
    for (auto _ : state) {
        // To and fro across the seam with the next row.
        const float speed = 2 * std::sin(2 * Time::Now());
        for (RigidBody* ball : balls) ball->SetVelocity({0, ball->Velocity().y, speed});
        test.RunFrames();
    }
    if (std::abs(balls[0]->Position().y - 1) > 0.01f) state.SkipWithError("A ball left the floor");
}
BENCHMARK(PhysicsStep)->ArgName("balls")->Arg(50)->Arg(250)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orb
