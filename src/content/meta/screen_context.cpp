/*
 * Reveals menu entries as screens claim them, and turns nodes into hidden menu screens.
 */
#include "content/meta/screen_context.h"

#include "meta/menu/menu_screen.h"

namespace orb {

kit::TextButtonView ScreenContext::Entry(MenuEntry entry) const {
    // An entry without a button in the list throws std::out_of_range.
    const kit::TextButtonView& button = entries.at(static_cast<size_t>(entry));
    button.Object().SetActive(true);
    return button;
}

void MakeScreen(kit::Node screen, Action onBack) {
    screen.Hidden().Add<MenuScreen>().onBack = std::move(onBack);
}

}  // namespace orb
