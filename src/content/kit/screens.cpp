/*
 * Assembles canvases, backdrops, popups and pages from smaller pieces, with the layout controllers
 * and the fade that they rely on. The canvas, popup and page builders return a handle whose own
 * object is the whole, while its inside object (safe area, card or body) receives the content.
 * Popups and pages put an "Entrance" group under their root, so that the fade and the card's
 * bounce never write to the root itself. UnsafeEdges insets a canvas's content, and reversed it
 * lets backdrops and dimmers reach back out to the screen's edges.
 */
#include "content/kit/screens.h"

#include "content/kit/backdrop.h"
#include "content/kit/flows.h"
#include "content/kit/icons.h"
#include "content/kit/skins.h"
#include "engine/anim/ease.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace orb::kit {
namespace {

constexpr float kFadeSeconds = 0.14f;
constexpr float kPopSeconds = 0.32f;
constexpr float kPopStartScale = 0.8f;      ///< From further down it would overshoot enough to be rasterised twice.
constexpr Vector2 kCardClearance{90, 220};  ///< For the ribbon and the cross, which stick out, and some air.
constexpr float kHeaderHeight = 190;

/// Moves its rect's edges in from its parent's by the screen's unsafe margins, or out by as much.
class UnsafeEdges final : public LayoutController {
public:
    // The sign that the margins are multiplied by. Covering reaches the screen's edges only if the
    // parent fills the safe area, as nested groups do.
    enum Way { kCover = -1, kAvoid = 1 };

    explicit UnsafeEdges(Way way) : way(way) {}

    void Arrange(UiAxis /*axis*/) override {
        const auto* canvas = Object().GetInParents<Canvas>();
        if (!canvas || canvas->mode != CanvasMode::Overlay) return;
        // Screen pixels to canvas units: at a scale factor of 1.5, a margin of 90 pixels becomes
        // 60 when avoiding and -60 when covering.
        const float scale = static_cast<float>(way) / canvas->ScaleFactor();
        const Vector2 low = Screen::SafeArea().min * scale;
        const Vector2 high = (Screen::Size() - Screen::SafeArea().Max()) * scale;
        Transform().Stretch({low.x, high.x, high.y, low.y});
    }

private:
    Way way;
};

/// Fades its object in, in real time, whenever that is activated.
class FadeIn final : public Component {
public:
    void OnEnable() override { Alpha() = kFirstAlpha; }
    // Runs on after the fade has ended, so any other alpha written to this CanvasGroup is drawn
    // back to 1.
    void OnFrame() override { Alpha() = MoveTowards(Alpha(), 1, Time::UnscaledDelta() / kFadeSeconds); }

private:
    /// Not 0, at which it would let the pointer through.
    static constexpr float kFirstAlpha = 0.01f;

    float& Alpha() { return Object().GetOrAdd<CanvasGroup>().alpha; }
};

/// Scales a card to fit its parent, with a bounce as it appears.
class CardScaler final : public LayoutController {
public:
    void OnEnable() override {
        LayoutController::OnEnable();
        // Restarts the bounce at each activation.
        shownAt = Time::Real();
    }

    void Arrange(UiAxis /*axis*/) override {
        // The share of the parent that the card may take on each axis. In 1080 x 1920, a card of
        // 900 x 2000 gets 1080 / 990 = 1.09 and 1920 / 2220 = 0.86, so it is scaled to 0.86. The
        // 1.0 in the minimum below keeps small cards from growing.
        const Vector2 room = RectTransform::Of(*Object().Parent()).Size() / (Transform().Size() + kCardClearance);
        const float progress = Clamp01(static_cast<float>(Time::Real() - shownAt) / kPopSeconds);
        const float pop = Lerp(kPopStartScale, 1.0f, Eased(Ease::OutBack, progress));
        Object().SetLocalScale(kOne * std::min({1.0f, room.x, room.y}) * pop);
    }

private:
    double shownAt = 0;
};

Node SafeCanvas(SceneObject& object, const CanvasSettings& settings) {
    Canvas::AddTo(object, settings);
    const Node safeArea = Group(object, "SafeArea");
    // Sets the margins at once instead of waiting for a layout pass. The axis is ignored, so one
    // call does for both. The canvas has to be there already, or Arrange finds none and returns.
    safeArea.Add<UnsafeEdges>(UnsafeEdges::kAvoid).Arrange(kHorizontal);
    return {object, safeArea.Object()};
}

/// A child for a screen's own entrance, which leaves the alpha and the pose of the screen's object to the game.
Node Entrance(Node screen) {
    const Node entrance = Group(screen, "Entrance");
    entrance.Add<CanvasGroup>();
    entrance.Add<FadeIn>();
    return entrance;
}

}  // namespace

Node PortraitCanvas(SceneObject& object, int sortingOrder) {
    return SafeCanvas(object, {.referenceSize = {1080, 1920}, .fit = CanvasFit::Expand, .sortingOrder = sortingOrder});
}

Node LandscapeCanvas(SceneObject& object, int sortingOrder) {
    return SafeCanvas(object,
                      {.referenceSize = {2048, 1536}, .fit = CanvasFit::MatchHeight, .sortingOrder = sortingOrder});
}

Node Backdrop(Node parent, const Tone& tone) {
    const Node backdrop = Group(parent, "Backdrop");
    backdrop.Add<SkyBackdrop>(tone);
    backdrop.Add<UnsafeEdges>(UnsafeEdges::kCover);
    return backdrop;
}

Part<Image> Dimmer(Node parent) {
    const auto dimmer = Picture(parent, {}, color::kDim).Named("Dimmer").Fill();
    dimmer->raycastTarget = true;
    dimmer.Add<UnsafeEdges>(UnsafeEdges::kCover);
    return dimmer;
}

IconButtonView PopupView::CloseButton(std::string name) const {
    // Sized before it is pinned, as pinning keeps the size. Half of 116 less 26 leaves 32 sticking
    // out at the side, within the 45 that kCardClearance allows there.
    return IconButton(card, std::move(name), icon::kClose, tone::kRed).Size(116, 124).CenteredOn(TopRight, {-26, -30});
}

PopupView Popup(Node parent, std::string name, std::string title, const PopupStyle& style) {
    const Node root = Group(parent, std::move(name));
    const Node entrance = Entrance(root);
    if (style.dimmed) Dimmer(entrance);

    // Worked out first, because the title is moved from further down.
    const bool hasTitle = !title.empty();
    const auto card = Picture(entrance, skin::Card(style.frame)).Named("Card").At({0, hasTitle ? -30 : 0});
    card->raycastTarget = true;
    // Switches off only the image; the column, the scaler and the content work on without it.
    card->SetEnabled(style.framed);
    AsColumn(card, space::kGap, {space::kWide, space::kWide, hasTitle ? 136.0f : 80.0f, 88}).Width(style.width);
    card.Add<CardScaler>();

    // Made even for an empty title and then hidden, so that the view's `title` always has a label
    // behind it. Being pinned, it takes no turn in the card's column.
    const auto ribbon = Ribbon(card, std::move(title), style.ribbon);
    ribbon.Width(std::min(style.width - 130, 1000.0f)).CenteredOn(Top, {0, -10}).Object().SetActive(hasTitle);
    return {{root.Object(), card.Object()}, ribbon.label, card};
}

PageView Page(Node parent, std::string name, std::string title, const Tone& tone) {
    const Node root = Group(parent, std::move(name));
    const Node entrance = Entrance(root);
    const Node backdrop = Backdrop(entrance, tone);
    const Node body = Box(entrance, "Body").Fill({.top = kHeaderHeight});

    constexpr float kOverhang = 400;
    // Reaches 400 beyond the top and both sides, to cover unsafe margins up to that size. Of its
    // 598 height, 198 lies below the top edge, 8 more than the header's 190.
    Panel(entrance, tone::kNight).Across(Top, kHeaderHeight + kOverhang + 8, {-kOverhang, -kOverhang, -kOverhang, 0});
    const Node header = Box(entrance, "Header").Across(Top, kHeaderHeight - 14, Padding::Symmetric(space::kGap, 0));
    const auto back = IconButton(header, "Back", icon::kBack, tone::kOrange).Size(126, 135).At(Left, {0, -4});
    // The 156 on the left clears the back button, 126 wide, by 30; the 350 on the right is the
    // room for a counter.
    const auto heading = Caption(header, std::move(title), type::kTitle).Fill({156, 350, 0, 0}).Aligned(Left);
    return {{root.Object(), body.Object()}, heading, back, header, backdrop};
}

}  // namespace orb::kit
