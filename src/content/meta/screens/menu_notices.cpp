/*
 * Wires up the menu entries for missions, pass and ticket, and lets snow fall behind the menu.
 * Missions and pass get a hint that springs out beside them, whose animator is kept in GameUI to
 * be played on demand. The entries have to be built already, as they are looked up here.
 */
#include "content/meta/screens/screens.h"
#include "content/meta/watchers.h"
#include "engine/anim/animator.h"
#include "meta/service_calls.h"
#include "meta/widgets/screen_helpers.h"

namespace orb {
namespace {

using namespace kit;

/// A few words that spring out beside an entry of the left rail, and go again.
Animator& Hint(Node entry, std::string text) {
    // A child of the entry, so it moves and hides with it.
    const Node hint = Picture(entry, skin::Panel(tone::kNight)).Named("Hint").Size(400, 112);
    hint.At(Left, {170, -6}).Hidden();
    Caption(hint, std::move(text), type::kLabel).Fill({26, 26, 0, 18});
    auto& animator = hint.Add<Animator>();
    // Springs open in 0.25 s, stays until 1.8 s, and shrinks to nothing at 1.95 s. The event then
    // makes the hint inactive.
    animator.State("Show")
        .Scale(hint.Object(), {{0, 0.3f}, {0.25f, 1, Ease::OutBack}, {1.8f, 1}, {1.95f, 0}})
        .EventAt(1.95f, &hint.Add<Active_obj>(), &Active_obj::Active_false);
    return animator;
}

void BuildSnow(Node menu) {
    const Node holder = Group(menu, "Snow");
    // First among its siblings, so the flakes fall behind the rest of the menu.
    holder.Object().SetSiblingIndex(0);
    const Node sky = Box(holder, "Flakes").CenteredOn(Center, {0, 300});
    auto& flakes = sky.Add<UiParticles>();
    flakes.sprite = skin::Glow();
    flakes.playOnEnable = true;
    // At 7 flakes a second that live 4 to 6 seconds, about 35 are in the air at once.
    flakes.settings = {.loop = true,
                       .rate = 7,
                       .area = {1440, 1900, 0},
                       .direction = kDown,
                       .spread = 25,
                       .planar = true,
                       .lifetime = {4, 6},
                       .speed = {50, 110},
                       .size = {16, 36},
                       .alphaOverLife = {{0, 0}, {0.3f, 0.9f}, {1, 0}}};
    // On the holder and not on the flakes, so it stays active if they are switched off.
    holder.Add<UI_Snow>().ui_now = sky;
}

}  // namespace

/// The parts of the menu that lead to no screen.
void BuildMenuNotices(const ScreenContext& context) {
    GameUI& ui = context.ui;
    const auto missions = context.Entry(MenuEntry::Missions).Bind(ui, &GameUI::BTN_Mission);
    ui.txt_Missioncoming = Hint(missions, "Coming soon!");

    const auto pass = context.entries[static_cast<size_t>(MenuEntry::Pass)];
    ui.btn_BattlePass = pass.icon;
    // The level setting counts from zero: a value of 9 reads "level 10". The text is made once, so
    // a later change of the setting does not reach it.
    ui.txt_BattlePass = Hint(pass, "Opens at level " + std::to_string(Remote().lv_showBattlePass + 1));
    ShowWhile(Icon(pass, icon::kLock, 64).CenteredOn(TopRight, {-20, -28}), [&ui] { return !ui.IsBattlePassOpen(); });

    const auto ticket = context.Entry(MenuEntry::Ticket).Bind(ui, &GameUI::FreeCoin);
    Icon(ticket, icon::kAd, 60).CenteredOn(TopLeft, {16, -26});

    BuildSnow(context.menu);
}

}  // namespace orb
