/*
 * Builds the slot machine's page: the machine's picture above, and below it the prize tiles with
 * the Pull and Claim buttons. PopupSlotMachine runs it all through the references stored here.
 */
#include "content/meta/popup_pieces.h"
#include "content/meta/screens/screens.h"
#include "content/meta/slot_machine_model.h"
#include "engine/ui/modal_screen.h"
#include "meta/popups/prizes/popup_slot_machine.h"

namespace orb {
namespace {

using namespace kit;

void BuildPrizeRow(Node place, PopupSlotMachine& popup) {
    const Node row = Row(place, 22);
    popup.objrw = row;
    SpringIn(row);
    for (int id = 0; id < Slotmachine::kReelCount; ++id) {
        const Node tile = Panel(row, tone::kNight).Size(270, 250);
        popup.rw[id] = Icon(tile, icon::kCoin, 140).At({0, 42});
        // The text is a child of the icon, so it moves and disappears with it. Its offset counts
        // from the icon: 42 - 104 puts it 62 below the tile's middle.
        popup.txt[id] = Label(popup.rw[id]->Object(), "", type::kHeading).Size(240, 70).At({0, -104});
    }
    popup.spCoin = icon::kCoin;
    popup.spTicket = icon::kTicket;
    popup.spMagnet = icon::kMagnet;
}

}  // namespace

void BuildSlotMachine(const ScreenContext& context) {
    const Node page = Stage(context.pages, "SlotMachine", "Lucky slots", tone::kPurple);
    MakeScreen(page);
    // It also opens in the middle of a level.
    page.Add<ModalScreen>(ModalScreen::GameTime::StandsStill);
    context.ui.pn_Slotmachine = page;
    auto& popup = page.Add<PopupSlotMachine>();
    // The popup is handed the function, not a finished machine, so the model is not built until
    // the popup calls it.
    popup.buildMachine = BuildSlotMachineModel;

    const Node column = Column(page, 20);
    const Node stand = Box(column, "Stand").Size(1060, 1120);
    Sunburst(stand, 1500);
    // Starts without a sprite. It stands between the sunburst behind it and the sparkles in front.
    popup.previewImage = Picture(stand, {}).Named("Machine").Fill();
    Sparkles(stand, {960, 1000});

    const Node below = Box(column, "Actions").Size(900, 460);
    BuildPrizeRow(Box(below).Size(900, 250).At(Top), popup);
    popup.btn_Play =
        MainButton(below, "Pull").Size(620, 180).At({0, 60}).Bind(popup, &PopupSlotMachine::Play).Pulsing();
    popup.Btn_Claim = MainButton(below, "Claim").At(Bottom).Bind(popup, &PopupSlotMachine::Claim).WithSound();
}

}  // namespace orb
