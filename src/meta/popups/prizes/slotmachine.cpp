/*
 * Runs one pull of the reels as routines on unscaled time. PlaySlotMachine turns the lever, whose
 * tween starts SpinSlots; that starts one SpinSlot per reel and raises onPrizes when all have
 * stopped. isSpinning covers the whole pull, while reelsTurning counts the reels still in motion.
 */
#include "meta/popups/prizes/slotmachine.h"

#include "engine/anim/object_tweens.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "foundation/sound/audio.h"

namespace orb {
namespace {

constexpr float kRestAngle = 320;
constexpr float kLeverAngle = 90;
constexpr float kLeverSeconds = 0.2f;

}  // namespace

void Slotmachine::OnEnable() {
    // A pull that was cut short may have left this true, and PlaySlotMachine would then refuse to
    // start.
    isSpinning = false;
    reelsTurning = 0;
    obj->SetLocalRotation({});
    for (int id = 0; id < kReelCount; ++id) {
        TurnReel(id, kRestAngle);
        audio[id]->pitch = 1;
    }
}

void Slotmachine::SetCameraTargetTexture(std::shared_ptr<RenderTexture> texture) {
    camera->targetTexture = std::move(texture);
}

void Slotmachine::PlaySlotMachine() {
    if (std::exchange(isSpinning, true)) return;
    Audio::PlayShotSound(leverSound, 1);
    tween::RotateLocal(*obj, Euler(kLeverAngle, 0, 0), kLeverSeconds).SetUnscaled().OnComplete([this] {
        StartRoutine(SpinSlots());
    });
}

Routine Slotmachine::SpinSlots() {
    for (int id = 0; id < kReelCount; ++id) {
        StartRoutine(SpinSlot(id));
        co_await RealSeconds{delayBetweenSlots};
    }
    // With the default times the last reel starts at 2 s and stops at 7 s, while this wait ends at
    // 3 + 4.4 = 7.4 s.
    co_await RealSeconds{timeshow};
    // After a long frame, or a stay in the background, a reel may be behind the clock.
    co_await Until{[this] { return reelsTurning == 0; }};
    isSpinning = false;
    onPrizes.Raise(prizes);
}

Routine Slotmachine::SpinSlot(int id) {
    ++reelsTurning;
    if (Audio::isEnabledSound()) audio[id]->Play();
    for (float elapsed = 0; elapsed < spinTime; elapsed += Time::UnscaledDelta()) {
        audio[id]->volume = 1 - elapsed / spinTime;
        TurnReel(id, static_cast<float>(Random::Shared().Range(0, 360)));
        co_await NextFrame{};
    }
    audio[id]->Stop();
    Audio::PlayShotSound(stopSound, 1);
    // The angles shown during the spin are random and decide nothing. The face is picked only now.
    GetReward(id, Random::Shared().Pick(kFaces));
    // Counts down after the prize is stored, because SpinSlots hands out the prizes once this
    // reaches zero.
    --reelsTurning;
}

void Slotmachine::GetReward(int id, const Face& face) {
    TurnReel(id, face.value);
    // Range leaves out its upper bound, hence the + 1: a face of 50 to 349 draws from Range(50,
    // 350), and a blank draws 0.
    prizes[id] = {face.kind, Random::Shared().Range(face.least, face.most + 1)};
}

void Slotmachine::TurnReel(int id, float angle) {
    slots[id]->SetLocalRotation(Euler(angle, 0, 0));
}

}  // namespace orb
