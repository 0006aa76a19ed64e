/*
 * Developer aids: steering by the arrow keys, and lines drawn in the scene. The up and down keys
 * push along the heading, while left and right turn the velocity itself. DrawLineGO lists the
 * lines it makes, and ClearLines destroys those still listed.
 */
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/scene/scene.h"
#include "play/ball/ball_behaviour.h"

namespace orb {

void BallBehaviour::HandleKeyboard() {
    constexpr float kMaxPower = 80;
    const float speed = length(velocity);
    const auto drive = [&](Key key, float& power, float way) {
        const bool held = Input::Keyboard(key).held;
        // Held from rest, the power goes 8, 15.2, 21.68 and on towards 80; released, it halves.
        // Both steps are per call, not per second.
        power = held ? Lerp(power, kMaxPower, 0.1f) : power / 2;
        if (held) rigidbody->AddForce(Normalized(heading) * way * power * ForwardShare(speed));
    };
    drive(Key::Up, keyboardForwardForcePower, 1);
    drive(Key::Down, keyboardBackwardForcePower, -1);

    const int turn = Input::Keyboard(Key::Right).held - Input::Keyboard(Key::Left).held;
    // Degrees a call: 6 at rest, 2 at a speed of 20, none from 30 up.
    const float angle = std::clamp((30 - speed) / 5, 0.0f, 10.0f);
    if (turn != 0) rigidbody->SetVelocity(AngleAxis(angle * turn, kUp) * rigidbody->Velocity());
}

Routine BallBehaviour::DrawLine(Vector3 start, Vector3 finish) {
    const Ref<SceneObject> line = DrawLineGO(start, finish);
    listOfLineRenderers.pop_back();
    co_await Seconds{1};
    if (line) line->Destroy();
}

SceneObject& BallBehaviour::DrawLineGO(const Vector3& start, const Vector3& finish) {
    auto& line = Scene::Create("Line").SetLayer(Object().Layer()).Add<LineRenderer>();
    line.points = {start, finish};
    line.colors = {kWhite, Color::Hex(0xff0000)};
    line.startWidth = line.endWidth = 0.05f;
    return *listOfLineRenderers.emplace_back(line.Object());
}

void BallBehaviour::ClearLines() {
    // Swapped for an empty list first, so that no destroyed line stays listed.
    for (const auto& line : std::exchange(listOfLineRenderers, {})) {
        if (line) line->Destroy();
    }
}

}  // namespace orb
