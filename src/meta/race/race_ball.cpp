#include "meta/race/race_ball.h"

#include <array>

#include "engine/anim/ease.h"
#include "engine/core/random.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "level/map/level_map.h"
#include "meta/game_manager.h"
#include "meta/game_play.h"
#include "meta/race/map_point.h"
#include "meta/race/place_label.h"
#include "play/camera/orbit_camera.h"

namespace orb {
namespace {

constexpr float kSecondsToLeaveGrid = 4;
constexpr float kTooNearCamera = 3.2f;

const SceneObject& Camera() {
    return OrbitCamera::Instance().camera->Object();
}

void FloatOver(SceneObject& label, const Vector3& ball) {
    label.Require<PlaceLabel>().FloatOver(ball, Camera());
}

}  // namespace

void RaceBall::ChooseRun() {
    idata = GamePlay::Instance().listRandomAI.at(idplayer);
}

void RaceBall::RequestRun(std::function<void(std::shared_ptr<const RecordedRun> run)> deliver) {
    ChooseRun();
    GamePlay::Instance().LevelEvent->Object().Require<Map_Point>().Getdata(idata, std::move(deliver));
}

void RaceBall::Reset_Ball() {
    playerAI->Stop();
    for (SceneObject* part : {&playerAI->Object(), Ball.Get()})
        part->SetActive(false).SetLocalPosition(kZero).SetActive(true);
    playerAI->txt_number->text.clear();
    playerAI->txt_stt->text.clear();
    playerAI->img_Crown->SetActive(false);
    secondsRaced = 0;
}

/// Every run was recorded from the player's own start, so the opponents are shown on a grid ahead of it at first.
/// Its rows are staggered, so that no rival stands right behind another and each one's place can be read over it.
Vector3 RaceBall::GridOffset() const {
    // Rows of two ahead of the player's start, in turn near and far from its line, which stays clear.
    static const std::array<Vector2, 8> kSlots{
        {{-1.5f, 2}, {1.5f, 2}, {-3.2f, 4}, {3.2f, 4}, {-1.5f, 6}, {1.5f, 6}, {-3.2f, 8}, {3.2f, 8}}};
    const Vector2& slot = kSlots.at(static_cast<size_t>(idplayer - 1) % kSlots.size());
    const Quaternion facing = GamePlay::Instance().LevelEvent->start_Pos->Rotation();
    return facing * Vector3(slot.x, 0, slot.y) * (1 - Eased(Ease::InOutSine, secondsRaced / kSecondsToLeaveGrid));
}

Vector3 RaceBall::SeenPosition() const {
    return playerAI->Object().Position() + GridOffset();
}

void RaceBall::OnAfterFrame() {
    if (playerAI->isPlaying) secondsRaced += Time::Delta();
    const Vector3 position = SeenPosition();
    Ball->SetPosition(position).SetRotation(playerAI->Object().Rotation());
    FloatOver(*img_race, position);

    // One that comes up from behind shrinks away rather than fill the screen.
    const float room = InverseLerp(kTooNearCamera, kTooNearCamera + 1, distance(position, Camera().Position()));
    Ball->SetLocalScale(Vector3(room));
    img_race->SetActive(room == 1 && !playerAI->txt_number->text.empty());
}

void Init_ball::InitBall() {
    for (SceneObject* oldLook : Parent->Children()) oldLook->Destroy();
    const int ball = Random::Shared().Range(0, GameManager::Instance->BallCount());
    GamePlay::Instance().GetBallRace(ball, Random::Shared().Range(0, 2), *Parent);
}

void BallFollow::OnAfterFrame() {
    constexpr float kMagnetHeight = 0.5f;
    if (img_race->IsActive()) FloatOver(*img_race, target->Position());
    if (img_magnet) img_magnet->SetPosition(target->Position() + kUp * kMagnetHeight).SetRotation(Camera().Rotation());
    std::vector<PlaceLabel*> labels{&img_race->Require<PlaceLabel>()};
    for (const Ref<RaceBall>& racer : GamePlay::Instance().listballrace) {
        if (racer) labels.push_back(&racer->img_race->Require<PlaceLabel>());
    }
    PlaceLabel::Spread(labels, *OrbitCamera::Instance().camera);
}

}  // namespace orb
