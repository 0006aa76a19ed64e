/*
 * Puts the whole interface together on one canvas by creating its layers and letting the builders
 * fill them. Layers made later are in front, and so are later nodes within a layer. The modal
 * dialogs need the displays and the help button, so the menu bar and the displays are built before
 * them.
 */
#include "content/arena/screens/screens.h"
#include "content/arena/shell/templates.h"
#include "content/kit/kit.h"
#include "ui/user_interface.h"

namespace orb {

using namespace kit;

namespace {

/// Covers the screen, and is not seen to react to a tap. It starts clear and hidden.
ButtonView Closer(Node layer, std::string name) {
    const auto cover = Dimmer(layer).Named(std::move(name)).Hidden();
    cover->color.a = 0;
    const ButtonView closer = Tappable(cover);
    Button& button = closer.GetButton();
    // A scale and a brightness of 1 leave the cover unchanged while it is pressed.
    button.pressedScale = button.pressedBrightness = 1;
    button.greyWhenDisabled = false;
    return closer;
}

}  // namespace

// The layers, back to front.
void BuildShell(SceneObject& root) {
    auto& ui = root.Add<UserInterface>();
    const Node canvas = LandscapeCanvas(root.AddChild("Canvas"));

    BuildLevelSelect(ui, Group(canvas, "Menu"));
    BuildMenuBar(ui, Group(canvas, "MenuBar"));
    BuildRunButtons(ui, Group(canvas, "RunButtons"));
    BuildDisplays(ui, Group(canvas, "Displays"));

    const Node runDialogs = Group(canvas, "RunDialogs");
    ui.dialogsTouchCatcher = Group(runDialogs, "TouchCatcher").Hidden().Add<HitArea>();
    ui.outsideCloserInGame = Closer(runDialogs, "OutsideInGame");
    BuildRunDialogs(ui, runDialogs);

    const Node modalDialogs = Group(canvas, "ModalDialogs");
    // Made before the dialogs of its layer, so it lies behind them and gets the taps that miss
    // them.
    ui.outsideCloserDialogs = Closer(modalDialogs, "Outside").Bind(ui, &UserInterface::OnButtonDialogsOutsideCloser);
    BuildModalDialogs(ui, modalDialogs);

    BuildOverlays(ui, Group(canvas, "Overlays"));
}

}  // namespace orb
