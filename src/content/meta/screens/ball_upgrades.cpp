/*
 * Builds the page where the ball is upgraded and hands its widgets to the PopupUpgradeBall that
 * sits on it. The popup is created first, since the later steps fill its fields or bind clicks to
 * its methods. The sheet then gets the stars, the total bar and the part rows, and a part's place
 * in popup.specificUpgrades is the index its button passes to ActionUpgrade. The level-up effects
 * hang on the ball itself, so the rig's model and context.ui.ball must exist before this runs.
 */
#include "content/meta/screen_context.h"
#include "content/meta/screens/shop_pieces.h"
#include "content/stage/play_rig.h"
#include "engine/anim/animator.h"
#include "engine/render/effect_textures.h"
#include "engine/render/particle_system.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/shops/popup_shop_ball.h"
#include "meta/popups/shops/popup_upgrade_ball.h"
#include "play/ball/ball_rolv.h"

namespace orb {
namespace {

using namespace kit;

// The slot count at the top upgrade level, taken from the popup's own rule, so that a part's row
// has room for its last upgrade from the start.
constexpr int kMostSlots = PopupUpgradeBall::SlotsAt(PopupUpgradeBall::maxLevelUpgrade);

// Makes dark grooves with a lit bar in each, inset by 5. The bar alone becomes `active`, so hiding
// it leaves the empty groove in view. The slots come back in the order they were added.
std::vector<Ref<PartUpgrade>> AddSlots(Node row, int count, Vector2 size, const Tone& lit) {
    std::vector<Ref<PartUpgrade>> slots;
    for (int i = 0; i < count; ++i) {
        const auto slot = Picture(row, skin::Groove(tone::kNight)).Size(size.x, size.y);
        slots.emplace_back(slot.Add<PartUpgrade>())->active = Picture(slot, skin::Bar(lit)).Fill(Padding::All(5));
    }
    return slots;
}

void AddPart(Node column, PopupUpgradeBall& popup, const std::string& name, const Tone& tone) {
    const auto row = Panel(column, tone).Size(980, 170);
    auto& part = row.Add<SpecificUpgrade>();
    Label(row, name, type::kHeading).At(Left, {44, 40});
    part.slots = AddSlots(Row(row, 12).At(Left, {44, -28}), kMostSlots, {120, 46}, tone::kGold);

    // Read before this part is appended, so the first call gets 0, the second 1 and the third 2.
    // Read after emplace_back, it would send each button's click to the wrong part.
    const int index = static_cast<int>(popup.specificUpgrades.size());
    const auto buy = PriceButton(row, name, "0").Size(290, 120).At(Right, {-30, 6});
    part.buttonUpgrade = buy.Bind(popup, [&popup, index] { popup.ActionUpgrade(index); });
    part.textPrice = buy.label;
    // Stands over the same right end of the row as the buy button, so the two are alternatives.
    part.MaxLevelImage = Amount(row, icon::kTick, "MAX", type::kHeading).At(Right, {-60, 6});
    popup.specificUpgrades.emplace_back(part);
}

// Particles leave at between a third of the speed and the whole of it: a speed of 6 gives 2 to 6.
ParticleSystem& AddBurst(SceneObject& ball, int count, float speed) {
    const ParticleSettings burst{.burst = count,
                                 .radius = kBallRadius,
                                 .lifetime = {0.4f, 0.9f},
                                 .speed = {speed / 3, speed},
                                 .drag = 3,
                                 .size = {0.15f, 0.4f},
                                 .colors = {kWhite, color::kGold}};
    auto& particles = ball.AddChild("Burst").Add<ParticleSystem>(
        burst, MakeMaterial({.texture = EffectTextures::Sparkle(), .blend = Blend::Alpha}));
    // Otherwise the burst would go off as soon as the ball is enabled, and not when the popup
    // plays it.
    particles.playOnEnable = false;
    return particles;
}

/// On the ball, not on the page, so that it plays out if the page is left.
void AddLevelUp(PopupUpgradeBall& popup, SceneObject& model, SceneObject& shown) {
    // A small, slow burst for a point and a large, fast one for a level.
    popup.effectUpgradePoint = AddBurst(model, 14, 2.5f);
    popup.effectUpgradeLevel = AddBurst(model, 70, 6);
    popup.animationUpgradeBall = shown.Add<Animator>();
    popup.animationUpgradeBall->playOnEnable = false;
    // The 1440 degrees are four whole turns, so the ball ends facing as it began. It swells to
    // 1.3, shrinks to half size at 0.9 seconds and is back at full size at 1.2. The event comes at
    // 0.9, when the ball is smallest and the spin stops, not at the end of the clip.
    popup.animationUpgradeBall->State("LevelUp")
        .Angles(shown, {{0, kZero}, {0.9f, {0, 1440, 0}, Ease::InQuad}})
        .Scale(shown, {{0, 1}, {0.6f, 1.3f}, {0.9f, 0.5f, Ease::InBack}, {1.2f, 1, Ease::OutBack}})
        .EventAt(0.9f, &popup, &PopupUpgradeBall::EventOnEndAnimationUpgradeBall);
}

}  // namespace

void BuildBallUpgrades(const ScreenContext& context) {
    const shop::Frame frame = shop::BuildFrame(context.pages, "BallUpgrades", "Upgrade", 0.5f);
    auto& popup = frame.page.Add<PopupUpgradeBall>();
    MakeScreen(frame.page);
    frame.page.back.Bind(popup, &PopupUpgradeBall::OnClickedBackButton);
    context.ui.popupUpgradeBall = popup;

    const Node column = Column(frame.sheet, 20);
    const Node levels = Row(column);
    popup.currentLevelImage = shop::Stars(levels, 90);
    Icon(levels, icon::kArrowRight, 80);
    popup.nextLevelImage = shop::Stars(levels, 90);
    // One slot for each slot of the parts below. The 3 has to match the number of AddPart calls.
    popup.totalBar = AddSlots(Row(column, 6), 3 * kMostSlots, {74, 44}, tone::kGreen);
    // The order of these calls sets the indexes 0, 1 and 2 given to ActionUpgrade.
    AddPart(column, popup, "Handling", tone::kBlue);
    AddPart(column, popup, "Bounce", tone::kPurple);
    AddPart(column, popup, "Speed", tone::kPink);

    const auto coins = MenuButton(frame.sheet, "+200", icon::kCoinPile, tone::kGreen)
                           .Named("FreeCoins")
                           .CenteredOn(TopRight, {-130, 130});
    coins.Bind(popup, &PopupUpgradeBall::OnClickAdsRewardButton).WithSound();
    Icon(coins, icon::kAd, 70).CenteredOn(TopLeft, {16, -26});
    AddLevelUp(popup, context.rig.model.Object(), *context.ui.ball);
}

}  // namespace orb
