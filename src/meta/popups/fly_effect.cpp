/*
 * Pays an amount through sprites that fly to a counter. What is not yet paid waits in `owed`; each
 * landing moves a share of it to the balance, and disabling the effect pays the rest at once.
 * Before a save, the unpaid part is added to the record being saved.
 */
#include "meta/popups/fly_effect.h"

#include "engine/anim/animator.h"
#include "engine/anim/object_tweens.h"
#include "engine/core/random.h"
#include "engine/ui/ui_particles.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"

namespace orb {

void FlyEffect::OnFirstFrame() {
    GameManager::Instance->OnBeforeSave.Subscribe(this, &FlyEffect::AddOwed);
}

// Leaves `owed` as it is, because the landings will still pay the live record.
void FlyEffect::AddOwed(Data_User& record) const {
    balance(record) += owed;
}

void FlyEffect::PayOnLanding(int amount) {
    owed += amount;
    Burst();
}

void FlyEffect::PayAtOnce(int amount) {
    // Does not pass through `owed`, so the sprites launched here pay only what an earlier burst
    // left.
    balance(PlayerData()) += amount;
    Burst();
}

void FlyEffect::Pay(int amount) {
    // Without a game manager there is no record to pay into, and the amount stays owed.
    if (amount == 0 || !GameManager::Instance) return;
    owed -= amount;
    balance(PlayerData()) += amount;
}

// Every start launches the whole set again from the first sprite; what the sprites cut short still owed is shared
// among the new landings, so the amount paid stays exact.
void FlyEffect::Burst() {
    landingsLeft = static_cast<int>(std::ssize(star));
    // With no sprites nothing would ever land, so the debt is paid now.
    if (landingsLeft == 0) Settle();
    for (int i = 0; i < std::ssize(star); ++i) {
        // A sequence left running would land as well and use up a landing of the new burst.
        Tween::KillAll(star[i].Get());
        star[i]->SetActive(false);
        Launch(*star[i], static_cast<float>(i) * timeDelay);
    }
}

void FlyEffect::Launch(SceneObject& sprite, float delay) {
    static Random scatter;
    sprite.SetLocalScale(kOne).SetLocalPosition({scatter.Range(xRan.x, xRan.y), scatter.Range(yRan.x, yRan.y), 0});
    const auto fly = [this, &sprite, from = sprite.LocalPosition()](float share) {
        // The counter's place is worked out at every step, so the sprite still reaches a counter
        // that moves.
        sprite.SetLocalPosition(Tween::Blend(from, Object().InverseTransformPoint(end->Position()), share));
    };
    Sequence(&sprite)
        .AppendInterval(delay)
        .AppendCallback([&sprite] { sprite.SetActive(true); })
        .Append(tween::ShakeScale(sprite, {.strength = kOne * strength}, timeScale).SetEase(easeScale))
        .Append(Tween::Progress(&sprite, timeMove, fly).SetEase(easeMove))
        .AppendCallback([this, &sprite] { Land(sprite); })
        .SetUnscaled();
}

void FlyEffect::Land(SceneObject& sprite) {
    sprite.SetActive(false);
    // Dividing by the landings left loses nothing to rounding: 10 over three landings pays 3, then
    // 7 / 2 = 3, then 4 / 1 = 4.
    Pay(owed / landingsLeft--);
    Audio::PlayShotSound(audio, 1);
    coinfly->Object().SetPosition(end->Position());
    coinfly->Play();
    if (animDiamond) animDiamond->Play();
    onLanding.Raise();
}

}  // namespace orb
