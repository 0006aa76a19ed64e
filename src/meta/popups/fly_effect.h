#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace orb {

class Animator;
struct Data_User;
class UiParticles;

/// Pays one resource with a burst of sprites that pop up, shake and fly to its counter, in real time.
/// The game reaches the four of them through reward_effects.h.
class FlyEffect final : public Component {
public:
    int& (*balance)(Data_User&) = nullptr;  ///< Picks the resource from the record.
    std::vector<Ref<SceneObject>> star;     ///< Every burst launches them all, one landing each.
    Ref<SceneObject> end;                   ///< The counter.

    Vector2 xRan{-190, 190};  ///< Where a sprite appears, from the effect's own place.
    Vector2 yRan{-130, 130};
    float timeDelay = 0.045f;  ///< Between two launches.
    float timeScale = 0.35f;   ///< Of the shake.
    float strength = 0.35f;
    Ease easeScale = Ease::Linear;
    float timeMove = 0.5f;
    Ease easeMove = Ease::InBack;

    // At each landing
    SoundClipPtr audio;
    Ref<UiParticles> coinfly;
    Ref<Animator> animDiamond;
    Event<> onLanding;

    /// The landings share the amount, and whatever an earlier burst still owed.
    void PayOnLanding(int amount);
    void PayAtOnce(int amount);

    void OnFirstFrame() override;
    void OnDisable() override { Settle(); }

private:
    void Burst();
    void Launch(SceneObject& sprite, float delay);
    void Land(SceneObject& sprite);
    void Pay(int amount);
    void Settle() { Pay(owed); }
    void AddOwed(Data_User& record) const;

    int owed = 0;
    int landingsLeft = 0;
};

}  // namespace orb
