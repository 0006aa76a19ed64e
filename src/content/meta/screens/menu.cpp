/*
 * Builds the main menu: a strip of level cells, the settings button and three rails of entry
 * buttons. One animator on the menu node opens and closes it, and each layer adds its own slide to
 * the same two states, so the layers move together with the fade. The entries are returned hidden
 * and, unlike the settings button, without an action.
 */
#include "content/meta/screens/frame.h"
#include "engine/anim/animator.h"
#include "meta/widgets/level_ui.h"

namespace orb {
namespace {

using namespace kit;

// The values index the rails array in BuildMenu, so the two have to keep the same order.
enum Rail { kLeftRail, kRightRail, kBottomRail };

// How one entry of the menu looks, and the rail that it goes on.
struct EntryLook {
    Rail rail;
    const char* caption;
    Art icon;
    Tone tone;
};

/// In the order of `MenuEntry`. Gifts that time brings are on the left, chances and a look around on the right, and
/// shops under the thumb.
constexpr EntryLook kEntries[] = {
    {kLeftRail, "Daily", icon::kCalendar, tone::kPurple}, {kLeftRail, "Bonus", icon::kCoinPile, tone::kPurple},
    {kLeftRail, "Pass", icon::kPass, tone::kPurple},      {kLeftRail, "Missions", icon::kTrophy, tone::kPurple},
    {kRightRail, "Spin", icon::kPrizeWheel, tone::kTeal}, {kRightRail, "Event", icon::kPumpkin, tone::kTeal},
    {kRightRail, "Offer", icon::kGift, tone::kTeal},      {kRightRail, "Ticket", icon::kTicket, tone::kTeal},
    {kRightRail, "View", icon::kView, tone::kTeal},       {kBottomRail, "Balls", icon::kBall, tone::kBlue},
    {kBottomRail, "Themes", icon::kSky, tone::kBlue},     {kBottomRail, "Store", icon::kShop, tone::kOrange},
};

constexpr Vector2 kSideEntrySize{156, 164};
constexpr Vector2 kBottomEntrySize{206, 216};
// Measured from the top left corner. The right rail uses it with x negated.
constexpr Vector2 kSideRailPlace{20, -236};
constexpr int kStripLength = 5;

/// A layer of the menu, which leaves the screen by `way` when the menu closes.
Node Slider(Node menu, std::string name, Vector2 way) {
    // Needs the menu's animator, so AddEntrance has to run first. The slider itself is what moves,
    // with its rest at zero, so whatever is placed inside keeps its own position.
    const Node slider = Group(menu, std::move(name));
    RectTransform& rect = slider.Transform();
    const auto move = [&rect](Vector2 offset) { rect.SetAnchoredPosition(offset); };
    auto& animator = menu.Object().Require<Animator>();
    animator.State("ShowPopup").Track<Vector2>(&rect, move, {{0, way}, {0.35f, {}, Ease::OutBack}});
    animator.State("ClosePopup").Track<Vector2>(&rect, move, {{0, {}}, {0.2f, way, Ease::InQuad}});
    return slider;
}

// Fades the menu and controls when it listens to taps. The clips run on unscaled time, so a paused
// game does not hold them up, and they wait to be played, as nothing starts on enable.
Animator& AddEntrance(Node menu) {
    auto& group = menu.Add<CanvasGroup>();
    const auto fade = [&group](float alpha) { group.alpha = alpha; };
    const auto listen = [&group](bool listens) { group.interactable = listens; };
    auto& animator = menu.Add<Animator>();
    animator.unscaled = true;
    animator.playOnEnable = false;
    // The entries wait until they are in place, so that the second tap of a double tap on "back" opens nothing.
    animator.State("ShowPopup")
        .Track<float>(&group, fade, {{0, 0}, {0.15f, 1}})
        .Track<bool>(&group, listen, {{0, false}, {0.25f, true}});
    // Taps are refused from the first moment of closing, while the entries are still in view.
    animator.State("ClosePopup")
        .Track<float>(&group, fade, {{0, 1}, {0.2f, 0}})
        .Track<bool>(&group, listen, {{0, false}});
    return animator;
}

// The face carries the LevelUI and starts without a sprite; the component gets two to choose from.
// The glow behind the number is a hidden child with its own animator, which shrinks it to 0.9 and
// back over 1.2 s whenever it is shown.
LevelUI& BuildLevelCell(Node strip, int id) {
    const auto face = Picture(strip, {}).Named("Cell").Size(84, 90);
    auto& cell = face.Add<LevelUI>();
    cell.id = id;
    cell.sp_lock = skin::Round(tone::kGreen);
    cell.sp_Curent = skin::Round(tone::kQuiet);
    cell.imglevel = face;

    const auto lit = Picture(face, skin::Round(tone::kGold)).Named("Lit").Size(108, 116).Hidden();
    cell.txtlevel = Caption(face, "", type::kLabel.Sized(44)).Fill({8, 8, 0, 10});
    cell.level = lit.Add<Animator>();
    cell.level->State("Current").Scale(lit.Object(), {{0, 1}, {0.6f, 0.9f}, {1.2f, 1}}).Looping();
    return cell;
}

void BuildLevelStrip(Node top, GameUI& ui) {
    const Node strip = Box(top, "LevelStrip").Size(560, 100).CenteredOn(Top, {0, kProgressRow});
    Picture(strip, skin::Groove(tone::kNight)).Size(480, 26).At({0, 2});
    const Node cells = Row(strip, 32);
    // Ids count from 0 on the left to 4 on the right, and the cells are stored in that order.
    for (int id = 0; id < kStripLength; ++id) ui.levels.push_back(BuildLevelCell(cells, id));
    ui.objbarlevel = strip;
}

}  // namespace

// Gives the entries in the order of kEntries, and so of MenuEntry, which lets a caller find one by
// its enum value.
std::vector<TextButtonView> BuildMenu(Node menu, GameUI& ui) {
    ui.pn_Menu = menu;
    // Has to come before the first Slider, which requires the animator that this adds.
    ui.pn_menu = AddEntrance(menu);

    const Node top = Slider(menu, "Top", {0, 200});
    BuildLevelStrip(top, ui);
    IconButton(top, "Settings", icon::kSettings)
        .Size(kCornerButtonSize.x, kCornerButtonSize.y)
        .At(TopLeft, kCornerButtonPlace)
        .Bind(ui, &GameUI::Open_setting);

    // Side layers leave sideways, and the bottom one downwards by 300, which is more than the 44 +
    // 216 that its buttons take up.
    const Node rails[] = {
        Column(Slider(menu, "Left", {-220, 0}), 20).At(TopLeft, kSideRailPlace),
        Column(Slider(menu, "Right", {220, 0}), 20).At(TopRight, kSideRailPlace * Vector2(-1, 1)),
        Row(Slider(menu, "Bottom", {0, -300}), 34).At(Bottom, {0, 44}),
    };
    std::vector<TextButtonView> entries;
    for (const EntryLook& look : kEntries) {
        const Vector2 size = look.rail == kBottomRail ? kBottomEntrySize : kSideEntrySize;
        // Built hidden, so an entry has to be shown before it can be used.
        entries.push_back(
            MenuButton(rails[look.rail], look.caption, look.icon, look.tone).Size(size.x, size.y).Hidden());
    }
    return entries;
}

}  // namespace orb
