/*
 * Sends icons from one place to another with staggered tweens, and keeps the shell's isAnimating
 * flag set until the last icon lands or Stop is called.
 */
#include "ui/widgets/animation_resource_flow.h"

#include "engine/anim/object_tweens.h"
#include "engine/ui/image.h"
#include "foundation/sound/audio.h"
#include "ui/user_interface.h"

namespace orb {
namespace {

constexpr float kIconRoomHeight = 500;  ///< So that an icon's width alone decides its size.

void SetShellAnimating(bool animating) {
    if (UserInterface* shell = UserInterface::GetInstance()) shell->isAnimating = animating;
}

}  // namespace

float AnimationResourceFlow::Show(const Sprite& sprite, RectTransform& from, RectTransform& to, int count, float size,
                                  const SoundClipPtr& clip, float volumeScale) {
    const int flying = std::min(count, static_cast<int>(animationImages.size()));
    // With nothing to fly, no landing would clear the flag, so it is not set.
    if (flying > 0) SetShellAnimating(true);

    float delay = animationInitialDelay;
    for (int i = 0; i < flying; ++i, delay += animationInterval) {
        Image& image = *animationImages[i];
        image.sprite = sprite;
        image.Transform().SetSize({size, kIconRoomHeight});
        const Ref<SceneObject> icon = image.Object().SetPosition(from.Object().Position());
        const Tween flight = tween::Move(*icon, to.Object().Position(), animationMoveDuration);
        flight.SetEase(animationEase).SetDelay(delay).OnStart([icon] { icon->SetActive(true); });
        flight.OnComplete([=, this] {
            icon->SetActive(false);
            Audio::PlayShotSound(clip, volumeScale);
            if (i == flying - 1) Stop();
        });
        animationTweens.push_back(flight);
    }
    // The loop adds one interval too many, which comes off here: three icons at the default
    // timings start at 0.4, 0.47 and 0.54 s, and the last lands at 0.74 s.
    return delay - animationInterval + animationMoveDuration;
}

void AnimationResourceFlow::Stop() {
    // The member is emptied before the kills, so the list being walked cannot change under the
    // loop.
    for (const Tween& flight : std::exchange(animationTweens, {})) flight.Kill();
    for (const auto& image : animationImages) image->Object().SetActive(false);
    SetShellAnimating(false);
}

}  // namespace orb
