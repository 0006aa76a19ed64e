#pragma once

#include "content/kit/basics.h"
#include "engine/ui/ui_particles.h"

/// What makes a screen feel alive. All of it runs through a pause.
namespace orb::kit {

/// Slowly turning rays, to stand behind a prize.
Part<Image> Sunburst(Node parent, float size = 700, const Color& color = color::kSunlight);
/// Stars that twinkle over an area for as long as it is active.
Part<UiParticles> Sparkles(Node parent, Vector2 area = {400, 400});
/// A shower from the top of its parent, each time it is activated or told to `Play`.
Part<UiParticles> Confetti(Node parent);
/// A prize in its glory: rays, sparkles and the floating picture, which is what is returned. It takes a square of
/// `size` in a flow.
Part<Image> Showcase(Node parent, const Sprite& sprite, float size = 380);
Part<Image> Spinner(Node parent, float size = 140);

/// A short message that appears, stays a moment and fades. It never takes the pointer.
class ToastBanner final : public Component {
public:
    Ref<Text> label;

    /// Replaces the message that is showing, if any.
    void Show(std::string message, float seconds = 2);

    void OnFrame() override;

private:
    float secondsLeft = 0;
};

/// Above the middle of its parent, unseen until it is told to `Show`.
Part<ToastBanner> Toast(Node parent);

}  // namespace orb::kit
