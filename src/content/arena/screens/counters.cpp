/*
 * Builds the top bar's counters for stars, lives and free play cards, the bubble that explains the
 * cards, and the icons for the counters' animations. BuildCounters has to run first, because the
 * other two builders follow references it stores in the user interface. Taps are wired in two
 * places: for lives at once, for cards when their bubble exists.
 */
#include "ui/displays/counters.h"

#include "content/arena/screens/pieces.h"
#include "ui/widgets/animation_resource_flow.h"
#include "ui/widgets/bubble_wildcard_info.h"

namespace orb {

using namespace kit;

namespace {

constexpr Vector2 kCounterSize{270, 92};
constexpr float kCounterLine = -80;
// Lives and cards stand this far left and right of the middle. At 270 wide they cover -305 to -35
// and 35 to 305, which leaves 70 between them.
constexpr float kFromMiddle = 170;
constexpr int kFlyingIcons = 10;

// T has to offer the fields set here: button, background, label and icon.
template <class T>
T& BuildCounter(Node layer, std::string name, const Sprite& sprite, Alignment anchor, float x) {
    const AmountView view = Counter(layer, std::move(name), sprite);
    view.Size(kCounterSize.x, kCounterSize.y).CenteredOn(anchor, {x, kCounterLine});
    T& counter = AsDisplay<T>(view);
    counter.button = Tappable(view);
    counter.button->greyWhenDisabled = false;
    counter.background = view;
    counter.background->sprite = skin::Groove(tone::kNight);
    counter.background->color = kWhite;
    counter.label = view.label;
    counter.icon = view.icon;
    return counter;
}

}  // namespace

void BuildCounters(UserInterface& ui, Node layer) {
    ui.displayAllPoints = BuildCounter<DisplayAllPoints>(layer, "Points", icon::kStar, TopLeft, 320);

    auto& lives = BuildCounter<DisplayAllLives>(layer, "Lives", icon::kLife, Top, -kFromMiddle);
    lives.button->Bind(ui, &UserInterface::OnDisplayLives);
    lives.imageMinusOne = Icon(lives.Object(), Sprite("icons/life_lost"), 110).Hidden();
    ui.displayAllLives = lives;

    ui.displayAllWildcards = BuildCounter<DisplayAllWildcards>(layer, "Wildcards", icon::kWildcard, Top, kFromMiddle);
}

void BuildWildcardBubble(UserInterface& ui, Node layer) {
    // Shares the card counter's offset, so that a change of it moves both.
    const auto panel = Panel(layer).Named("WildcardBubble").At(Top, {kFromMiddle, -165});
    AsColumn(panel, space::kTight, {48, 48, 36, 56}).Width(760);
    Icon(panel, icon::kArrowUp, 70).CenteredOn(Top, {0, 8});
    Label(panel, "Free play cards", type::kHeading.Colored(color::kGold));
    Label(panel, "With one, a level costs no\nlives, however often you fall.", type::kBody);
    auto& bubble = AsDialog<BubbleWildcardInfo>(panel);
    AddClickSound(ui.displayAllWildcards->button->Bind(bubble, &BubbleWildcardInfo::Open));
}

void BuildFlyingIcons(UserInterface& ui, Node layer) {
    // These references must be set by now, since the loop reads through them. A counter's name
    // goes into its pool's, as in "FlyingLives", and the pool's ten icons wait hidden and without
    // a picture.
    const Ref<DisplayCounter> counters[] = {ui.displayAllPoints, ui.displayAllLives, ui.displayAllWildcards};
    for (const auto& counter : counters) {
        const Node pool = Group(layer, "Flying" + counter->Object().name);
        auto& flow = pool.Add<AnimationResourceFlow>();
        for (int i = 0; i < kFlyingIcons; ++i) flow.animationImages.push_back(Icon(pool, {}).Hidden());
        counter->animationFlow = flow;
    }
}

}  // namespace orb
