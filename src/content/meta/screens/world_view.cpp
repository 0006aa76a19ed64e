/*
 * Builds a page with its backdrop hidden, so that the world shows behind it, and binds its menu
 * entry and back button.
 */
#include "content/meta/screens/screens.h"

namespace orb {

using namespace kit;

void BuildWorldView(const ScreenContext& context) {
    GameUI& ui = context.ui;
    const PageView page = Page(context.pages, "WorldView", "Your world");
    page.backdrop.Hidden();
    MakeScreen(page);
    page.back.Bind(ui, &GameUI::Back_Theme);
    ui.pn_View = page;
    context.Entry(MenuEntry::View).Bind(ui, &GameUI::Btn_Theme);
}

}  // namespace orb
