/*
 * Builds the two notices for what is still locked, a level and an arena, each with a picture, a
 * sentence and an OK button.
 */
#include "content/arena/screens/pieces.h"
#include "ui/dialogs/entry_dialogs.h"

namespace orb {

using namespace kit;

void BuildLockedNotices(UserInterface& ui, Node layer) {
    const PopupView level = ShadedCard(layer, "LockedLevel", "Level locked");
    ui.dialogLockedLevel = AsDialog<DialogLockedLevel>(level);
    Notice(ui, level, icon::kLock, "Finish the level before this one\nto open it.");

    const PopupView arena = ShadedCard(layer, "LockedArena", "Arena locked");
    ui.dialogLockedArena = AsDialog<DialogLockedArena>(arena);
    // Kept, unlike the sentence for levels, so that the dialog can reach it.
    ui.dialogLockedArena->textPointsNeeded =
        Notice(ui, arena, icon::kLock, "You need more stars for this arena.\nFaster times win more of them!");
}

}  // namespace orb
