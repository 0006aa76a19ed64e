/*
 * Builds the pause card: resume, quit and restart, then a row with sound, free play and music. The
 * buttons for the run call the dialog, while the sound and music switches call the user interface.
 * Those two pass it their own button, on which the shell shows their state.
 */
#include "content/arena/screens/pieces.h"
#include "ui/dialogs/dialog_pause.h"

namespace orb {

using namespace kit;

namespace {

/// The shell shows a switch's state on the first child of its button.
Button& Switch(Node parent, std::string name, const Sprite& sprite) {
    const ButtonView button = Tappable(Icon(parent, skin::Round(tone::kBlue), 150).Named(std::move(name)));
    // Add nothing to the button before this icon, or the icon is no longer the first child.
    Icon(button, sprite, 88).At({0, 9});
    return button.GetButton();
}

}  // namespace

void BuildPauseDialog(UserInterface& ui, Node layer) {
    const PopupView card = ShadedCard(layer, "PauseDialog", "LEVEL");
    auto& dialog = AsDialog<DialogPause>(card);
    ui.dialogPause = dialog;
    dialog.title = card.title;

    Label(card, "Paused", type::kHeadline);
    dialog.buttonPlay =
        MainButton(card, "Resume").WithIcon(icon::kPlay).Size(720, 184).Bind(dialog, &DialogPause::OnButtonPlay);
    const Node ways = Row(card);
    dialog.buttonMenu =
        SecondaryButton(ways, "Quit").WithIcon(icon::kHome).Width(440).Bind(dialog, &DialogPause::OnButtonQuit);
    dialog.buttonRestart = SecondaryButton(ways, "Restart")
                               .WithIcon(icon::kRestart)
                               .Width(440)
                               .Bind(dialog, &DialogPause::OnButtonRestart);

    const Node extras = Row(card);
    Button& sound = Switch(extras, "PauseSound", icon::kSoundOn);
    // The handler keeps a reference to the button itself, which is why Switch gives a Button and
    // no view.
    dialog.buttonSound = sound.Bind(ui, [&] { ui.OnButtonSound(sound); });
    dialog.buttonPlayWildcard = TextButton(extras, "Free play", tone::kPurple)
                                    .WithIcon(icon::kWildcard)
                                    .Size(550, 140)
                                    .Bind(dialog, &DialogPause::OnButtonPlayWildcard);
    Button& music = Switch(extras, "PauseMusic", icon::kMusicOn);
    dialog.buttonMusic = music.Bind(ui, [&] { ui.OnButtonMusic(music); });
}

}  // namespace orb
