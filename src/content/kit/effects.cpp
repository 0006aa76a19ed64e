/*
 * Builds decorative effects and a banner for short messages. The particle effects share a helper
 * that makes them planar and lets them play whenever they are enabled. The banner counts unscaled
 * seconds down and moves its opacity towards shown or hidden, with its scale derived from the
 * opacity, so a new message has to replace only the text and the countdown.
 */
#include "content/kit/effects.h"

#include "content/kit/flows.h"
#include "content/kit/skins.h"
#include "engine/scene/time.h"

namespace orb::kit {
namespace {

// The time for a whole fade, either in or out.
constexpr float kToastFadeSeconds = 0.18f;

Part<UiParticles> Particles(Node parent, std::string name, const ParticleSettings& settings) {
    const Node node = Box(parent, std::move(name)).At(Center);
    auto& particles = node.Add<UiParticles>();
    particles.settings = settings;
    // Set after the copy, which would otherwise overwrite it.
    particles.settings.planar = true;
    particles.playOnEnable = true;
    return Part<UiParticles>(node);
}

}  // namespace

Part<Image> Sunburst(Node parent, float size, const Color& color) {
    return Picture(parent, skin::Rays(), color).Named("Sunburst").Size(size).At(Center).Turning(14);
}

Part<UiParticles> Sparkles(Node parent, Vector2 area) {
    // With 8 a second living 0.7 to 1.2 seconds, about eight are alive at a time. Each grows from
    // nothing until 0.4 of its life and then shrinks back to nothing, so none pops in or out.
    const auto sparkles = Particles(parent, "Sparkles",
                                    {.loop = true,
                                     .rate = 8,
                                     .area = Vector3(area, 0),
                                     .lifetime = {0.7f, 1.2f},
                                     .speed = {5, 30},
                                     .size = {36, 76},
                                     .spin = {-50, 50},
                                     .colors = {kWhite, kWhite, tone::kGold.light},
                                     .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}});
    sparkles->sprite = Sprite("effects/sparkle");
    return sparkles;
}

Part<UiParticles> Confetti(Node parent) {
    // The shower is as wide as the parent but at least 1080, so a parent that has no width yet
    // still gets a full one. The width is read once, here, and does not follow a later resize.
    const ParticleSettings shower{.duration = 1.2f,
                                  .burst = 50,
                                  .rate = 70,
                                  .area = {std::max(RectTransform::Of(parent.Object()).Size().x, 1080.0f), 0, 0},
                                  .direction = kDown,
                                  .spread = 50,
                                  .lifetime = {2.2f, 3.4f},
                                  .speed = {200, 1300},
                                  .gravity = {0, -700, 0},
                                  .drag = 1.6f,
                                  .size = {20, 34},
                                  .aspect = 0.6f,
                                  .rotation = {0, 360},
                                  .spin = {-260, 260},
                                  .flutter = {0.8f, 2.2f},
                                  .colors = {tone::kGold.light, tone::kPink.base, tone::kBlue.light, tone::kGreen.light,
                                             tone::kOrange.base, tone::kPurple.light}};
    // Goes under the parent's outer object, since the inside may be a flow that would place the
    // shower as one more child.
    const auto confetti = Particles(parent.Object(), "Confetti", shower).CenteredOn(Top, {0, space::kMargin});
    confetti->sprite = Sprite("effects/confetti");
    return confetti;
}

Part<Image> Showcase(Node parent, const Sprite& sprite, float size) {
    const Node stage = Box(parent, "Showcase").Size(size);
    // Rays, picture and sparkles are stacked in the order they are made. At a size of 380 the rays
    // take 684 and the sparkles 456 x 380, yet the surrounding flow sees just the stage's 380.
    Sunburst(stage, size * 1.8f);
    const auto prize = Icon(stage, sprite, size * 0.85f).Bobbing();
    Sparkles(stage, Vector2(size * 1.2f, size));
    return prize;
}

Part<Image> Spinner(Node parent, float size) {
    return Icon(parent, Sprite("effects/spinner"), size).Named("Spinner").Turning(300);
}

void ToastBanner::Show(std::string message, float seconds) {
    label->text = std::move(message);
    // Opacity is left alone, so a message that arrives during a fade rises from where the banner
    // stands instead of blinking.
    secondsLeft = seconds;
}

void ToastBanner::OnFrame() {
    secondsLeft = std::max(secondsLeft - Time::UnscaledDelta(), 0.0f);
    float& alpha = Object().Require<CanvasGroup>().alpha;
    // A frame of 0.018 seconds moves the opacity by 0.1. The fade in counts towards the message's
    // seconds, and the fade out comes after them.
    alpha = MoveTowards(alpha, secondsLeft > 0 ? 1 : 0, Time::UnscaledDelta() / kToastFadeSeconds);
    // Grows from 0.85 when unseen to 1 when fully shown; at half opacity it is already 0.9625.
    Object().SetLocalScale(kOne * (1 - 0.15f * Square(1 - alpha)));
}

Part<ToastBanner> Toast(Node parent) {
    const Node banner = Row(parent).Named("Toast").Padded(Padding::Symmetric(space::kMargin, 0)).At({0, 320});
    const Node panel = AsRow(Picture(banner, skin::Panel(tone::kNight)), 0, {space::kWide, space::kWide, 34, 52});
    // Agrees with a countdown that starts at 0, so the banner does not flash before its first
    // message.
    banner.Add<CanvasGroup>().alpha = 0;
    banner.Add<ToastBanner>().label = Label(panel, "");
    return Part<ToastBanner>(banner);
}

}  // namespace orb::kit
