/*
 * Assembles the shared parts of popups from kit nodes, and wires their behaviour by animator
 * states, particle bursts and component fields. The chest shows the pattern best: the cell is
 * built first, its Chest component is given its parts, and then the states are made, which call
 * back into that component at set times. Bursts and bumps are built so that they don't start when
 * they are shown; other code has to play them.
 */
#include "content/meta/popup_pieces.h"

#include "engine/anim/animator.h"
#include "engine/ui/layout/layout.h"
#include "foundation/sound/audio.h"

namespace orb {
namespace {

using namespace kit;

constexpr int kFlyingSpriteCount = 10;
constexpr Vector2 kStageSize{1080, 1730};

/// Shrinks its rect to a parent that a banner or a notch has made too small.
class FitToParent final : public LayoutController {
public:
    // The axis makes no difference: both sides are compared in either pass, and the result is the
    // same. Only the scale is changed, so the rect's own size stays a fixed measure to divide by.
    void Arrange(UiAxis /*axis*/) override {
        const Vector2 room = RectTransform::Of(*Object().Parent()).Size() / Transform().Size();
        // One factor for both directions keeps the proportions, and the cap of 1 keeps a roomy
        // parent from enlarging the content. A rect of 1080 x 1730 in a parent of 1080 x 1557 gets
        // min(1, 1, 0.9) = 0.9.
        Object().SetLocalScale(kOne * std::min({1.0f, room.x, room.y}));
    }
};

// Releases its sparks in one burst when Play is called. They fade by shrinking to nothing over
// their life of 0.3 to 0.5 s.
Part<UiParticles> Flash(Node parent, int sparks) {
    const auto flash = Sparkles(parent);
    flash->playOnEnable = false;
    flash->settings = {.duration = 0.05f,
                       .burst = sparks,
                       .planar = true,
                       .lifetime = {0.3f, 0.5f},
                       .speed = {160, 380},
                       .size = {34, 64},
                       .colors = {kWhite, tone::kGold.light},
                       .sizeOverLife = {{0, 1}, {1, 0}}};
    return flash;
}

// Adds an animator that snaps the counter to 1.25 and lets it settle to 1 in 0.18 s. It runs on
// unscaled time, so a paused or slowed game doesn't hold it up.
Animator& AddBump(SceneObject& counter) {
    auto& bump = counter.Add<Animator>();
    bump.playOnEnable = false;
    bump.unscaled = true;
    bump.State("Bump").Scale(counter, {{0, 1.25f}, {0.18f, 1}});
    return bump;
}

/// The chest rattles, springs open, and gives way to its prize.
void AnimateChest(Chest& chest, Part<Image> box, SceneObject& reward, UiParticles& flash) {
    constexpr float kLidOpens = 0.28f;
    constexpr float kOpened = 0.62f;
    constexpr float kPrizeShown = 0.85f;

    SceneObject& body = box.Object();
    // Holds the image itself by reference, not the local handle to it, because the tracks call
    // this long after the function has returned.
    const auto setOpen = [&image = *box](bool isOpen) { image.sprite = isOpen ? icon::kChestOpen : icon::kChest; };
    Animator& animator = *chest.animator;
    // Keys the sprite and both visibilities as well as the breathing, so a chest that was opened
    // before is closed again here.
    animator.State("Chest_Idle")
        .Track<bool>(&body, setOpen, {{0, false}})
        .Active(body, {{0, true}})
        .Active(reward, {{0, false}})
        .Stretch(body, {{0, kOne}, {0.8f, {1.03f, 0.96f, 1}}, {1.6f, kOne}})
        .Looping();
    // The box rattles until 0.28, when the lid opens and the sparks fly. At 0.62 the prize takes
    // the box's place and End_Chest is called, so that happens before the prize has grown to full
    // size. Next follows at 0.85, when it has.
    animator.State("Chest_Open")
        .Track<bool>(&body, setOpen, {{0, false}, {kLidOpens, true}})
        .Roll(body, {{0, 0}, {0.07f, 9}, {0.14f, -9}, {0.21f, 7}, {kLidOpens, 0}})
        .Stretch(body, {{0, kOne}, {kLidOpens, {1.12f, 0.82f, 1}}, {0.42f, {1.1f, 1.2f, 1}, Ease::OutBack}})
        .Active(body, {{0, true}, {kOpened, false}})
        .Active(reward, {{0, false}, {kOpened, true}})
        .Scale(reward, {{kOpened, 0.5f}, {kPrizeShown, 1, Ease::OutBack}})
        .EventAt(0, &chest, Sound("chest_open"))
        .EventAt(kLidOpens, &flash, [&flash] { flash.Play(); })
        .EventAt(kOpened, &chest, &Chest::End_Chest)
        .EventAt(kPrizeShown, &chest, &Chest::Next);
    // Shows the prize at rest, without sound, sparks or calls to the chest. The scale is keyed
    // because Chest_Open starts the prize at half size.
    animator.State("OpenIdle").Active(body, {{0, false}}).Active(reward, {{0, true}}).Scale(reward, {{0, 1}});
}

}  // namespace

// The page is the outer object and the content box the inner one of the returned pair, so children
// added to the result land in the box that shrinks to fit.
Node Stage(Node parent, std::string name, std::string title, const Tone& tone) {
    const PageView page = Page(parent, std::move(name), std::move(title), tone);
    page.back.Hidden();
    page.title.Fill({space::kGap, 350, 0, 0});
    const Node content = Box(page, "Content").Size(kStageSize.x, kStageSize.y);
    content.Add<FitToParent>();
    return {page.Object(), content.Object()};
}

// The outer box has a fixed size and stays active; the button inside it is what gets hidden. The
// DelayedButton therefore sits on the box, and SpringIn on the button, to play when that appears.
DeclineView DeclineButton(Node parent, std::string text) {
    const Node place = Box(parent, "Decline").Size(380, 112);
    const auto button = QuietButton(place, std::move(text)).Hidden();
    SpringIn(button);
    place.Add<DelayedButton>().button = button;
    return {{place}, button};
}

LivesRefill LivesRefillTag(Node offer) {
    const auto tag = Picture(offer, skin::Button(tone::kPink)).Named("LivesRefill").Size(178, 92);
    tag.CenteredOn(TopRight, {-48, 6}).Turned(-7);
    return {tag, Label(tag, "", type::kLabel).At({-34, 7}), Icon(tag, {}, 62).At({40, 7})};
}

Part<Chest> ChestCell(Node parent, std::string name) {
    constexpr float kSide = 280;
    const auto cell = Tappable(Box(parent, std::move(name)).Size(kSide)).WithSound();
    // The cell is the button of the chest, so without this the whole tile, prize included, would
    // turn grey whenever it can't be pressed.
    cell.GetButton().greyWhenDisabled = false;
    const Node face = Face(cell, kSide);
    Picture(face, skin::Panel(tone::kNight)).Fill();
    const auto box = Icon(face, icon::kChest, 216).At({0, 8});

    // Built after the box, so it lies in front. Its own panel covers the face when the chest gives
    // way to it.
    const Node reward = Group(face, "Prize");
    Picture(reward, skin::Panel(tone::kGold)).Fill();
    Picture(reward, skin::Glow()).Size(250).At({0, 30});

    auto& chest = cell.Add<Chest>();
    chest.prize = Icon(reward, icon::kCoin, 150).At({0, 40});
    chest.label = Caption(reward, "", type::kHeading, tone::kGold.ink).Across(Bottom, 70, {18, 18, 0, 30});
    chest.imageAds = Icon(face, icon::kAd, 88).CenteredOn(TopRight, {-36, -36});
    chest.button = cell;
    chest.canvasGroup = cell.Add<CanvasGroup>();
    chest.animator = cell.Add<Animator>();
    // Comes after the fields are set, because AnimateChest reads the chest's animator.
    AnimateChest(chest, box, reward.Object(), *Flash(face, 14));
    return Part<Chest>(cell);
}

// Grows from 0.6 past full size and back to 1 in 0.25 s. Unscaled time lets popups spring in while
// the game stands still.
void SpringIn(Node piece) {
    auto& animator = piece.Add<Animator>();
    animator.unscaled = true;
    animator.State("SpringIn").Scale(piece.Object(), {{0, 0.6f}, {0.25f, 1, Ease::OutBack}});
}

// The clip is loaded here, when the action is made, and kept in it, so the moment of playing has
// no loading to wait for.
Action Sound(std::string_view name) {
    return [clip = SoundClip::Load(std::string(name))] { Audio::PlayShotSound(clip, 1); };
}

// Makes its ten sprites ahead and hides them, so a flight needs no new objects. The bump's
// animator is added to the counter itself, outside the burst's own node.
FlyEffect& BuildFlyEffect(Node parent, const FlyingResource& resource, Node counter) {
    const Node burst = Box(parent, resource.name).At({0, -80});
    auto& fly = burst.Add<FlyEffect>();
    fly.balance = resource.balance;
    for (int i = 0; i < kFlyingSpriteCount; ++i) {
        fly.star.push_back(Icon(burst, resource.sprite, resource.spriteSize).Hidden());
    }
    fly.end = counter;
    fly.audio = SoundClip::Load(resource.sound);
    fly.coinfly = Flash(burst, 4);
    fly.animDiamond = AddBump(counter.Object());
    return fly;
}

}  // namespace orb
