/*
 * Swaps the whole pig for its pieces and throws them apart. OnCreate notes where each piece rests,
 * so that Break can put them back there before every throw.
 */
#include "meta/popups/pin_ball/break_pig.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "foundation/sound/audio.h"

namespace orb {
namespace {

constexpr float kOutwardSpeed = 5;
constexpr float kUpwardSpeed = 4;
constexpr float kTumbleSpeed = 7;

}  // namespace

void BreakPig::OnCreate() {
    for (const auto& piece : body) posCur.push_back(piece->Object().LocalPosition());
}

void BreakPig::Load() {
    Pig->SetActive(true);
    for (const auto& piece : body) piece->Object().SetActive(false);
}

void BreakPig::ActionBreakPig() {
    Audio::PlayShotSound(audioBreakPig, 1);
    Device::Vibrate(std::chrono::milliseconds(5));
    Pig->SetActive(false);
    Break();
    onBroken.Raise();
}

void BreakPig::Break() {
    Random tumble;
    for (size_t i = 0; i < body.size(); ++i) {
        body[i]->Object().SetLocalPosition(posCur[i]).SetLocalRotation({}).SetActive(true);
        // The rest position doubles as the direction, so outer pieces fly faster: one at (0.2, 0,
        // 0) leaves at 1 outwards and 4 upwards.
        body[i]->SetVelocity(posCur[i] * kOutwardSpeed + kUp * kUpwardSpeed);
        body[i]->SetAngularVelocity(tumble.Direction() * kTumbleSpeed);
    }
}

}  // namespace orb
