#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace orb {

class Image;
class RectTransform;
class Sprite;

/// Flies icons one after another from a place on the screen to a counter. The shell waits while they fly.
class AnimationResourceFlow final : public Component {
public:
    std::vector<Ref<Image>> animationImages;  ///< No more than these fly.
    Ease animationEase = Ease::Linear;
    float animationInitialDelay = 0.4f;
    float animationMoveDuration = 0.2f;
    float animationInterval = 0.07f;

    /// `size` is an icon's width, and `clip`, if any, plays as each one lands. Gives the seconds until the last has.
    float Show(const Sprite& sprite, RectTransform& from, RectTransform& to, int count, float size,
               const SoundClipPtr& clip, float volumeScale);
    void Stop();

private:
    std::vector<Tween> animationTweens;
};

}  // namespace orb
