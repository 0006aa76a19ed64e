/*
 * Asks whether to leave the game. Both buttons report to one GameUI method, Stay with false and
 * Quit with true, so the decision is carried out there.
 */
#include "content/meta/screens/screens.h"

namespace orb {

using namespace kit;

void BuildQuit(const ScreenContext& context) {
    GameUI& ui = context.ui;
    const auto stay = [&ui] { ui.btnQuit(false); };
    const auto card = Popup(context.popups, "QuitPanel", "Leave the game?");
    MakeScreen(card);
    ui.pnQuit = card;

    Showcase(card, icon::kBall, 280);
    Label(card, "Your progress will be saved.", type::kBody);
    MainButton(card, "Stay").Bind(ui, stay).WithSound();
    QuietButton(card, "Quit").Bind(ui, [&ui] { ui.btnQuit(true); });
}

}  // namespace orb
