/*
 * Makes the ball a child of this object while they touch during play, so that it goes along, and
 * frees it when contact ends, the ball is reset or the level's end is entered.
 */
#include "level/platforms/platform_moving.h"

#include "engine/physics/collision.h"
#include "play/ball/ball_behaviour.h"
#include "play/course/level_end.h"
#include "play/run/game.h"

namespace orb {

void Platform_Moving::OnCreate() {
    BallBehaviour::BallResetEvent.Subscribe(this, &Platform_Moving::LetGo);
    LevelEnd::LevelEndEnterEvent.Subscribe(this, [this](SceneObject&) { LetGo(); });
}

void Platform_Moving::OnContactBegin(const Collision& collision) {
    if (!Game::IsPlaying() || !BallBehaviour::IsBall(collision.collider)) return;
    rider = collision.collider.Object();
    rider->SetParent(&Object());
}

void Platform_Moving::OnContactEnd(const Collision& collision) {
    if (BallBehaviour::IsBall(collision.collider)) LetGo();
}

// The rider is emptied first, so a second call, as when disabling is followed by destruction, does
// nothing.
void Platform_Moving::LetGo() {
    // The next carrier may have taken it over already.
    const Ref<SceneObject> ball = std::exchange(rider, nullptr);
    if (ball && ball->Parent() == &Object()) ball->SetParent(nullptr);
}

}  // namespace orb
