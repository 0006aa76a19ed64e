/*
 * Builds the shop page for skies and roads and ties it to the menu. `BuildThemeShop` leaves a
 * builder with the panel and binds the menu entry; the page's objects are made by `BuildPage` when
 * that builder runs. Both shelves then live on one page, and the tabs choose between them through
 * `BTn_Tab`.
 */
#include "content/meta/screen_context.h"
#include "content/meta/screens/shop_pieces.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/shops/shop_theme.h"

namespace orb {

using namespace kit;
using namespace collections;

namespace {

SceneObject& BuildPage(Node place, GameUI& ui) {
    const shop::Frame frame = shop::BuildFrame(place, "ThemeShop", "Themes");
    MakeScreen(frame.page);
    frame.page.back.Bind(ui, &GameUI::BTN_BackSHopTheme);

    auto& popup = frame.page.Add<Shop_Theme>();
    popup.objlistTheme = shop::AddShelf(frame, Goods::kThemes, "Sky", shop::IconsOf(Skies(), SkyIcon));
    popup.objlistRoad = shop::AddShelf(frame, Goods::kRoads, "Road", shop::IconsOf(Roads(), RoadIcon));
    // Both shelves are filled here, so one has to be hidden or they would show together.
    popup.objlistRoad->Object().SetActive(false);

    const auto tabs = shop::AddTabs(frame, {{"Skies", icon::kSky}, {"Roads", icon::kRoad}});
    // The tab's index is counted from `kThemeTab`: 0 gives that value itself and 1 the value after
    // it.
    tabs.bar->onChosen.Subscribe(&popup, [&popup](int tab) { popup.BTn_Tab(Shop_Theme::kThemeTab + tab); });
    return frame.page.Object();
}

}  // namespace

void BuildThemeShop(const ScreenContext& context) {
    GameUI& ui = context.ui;
    ui.Pn_SHopTheme.build = BuildWhenWanted<SceneObject>(
        context.pages, "ThemeShopPlace", [&ui](Node place) -> SceneObject& { return BuildPage(place, ui); });
    context.Entry(MenuEntry::Themes).Bind(ui, &GameUI::BTN_ShopTheme);
}

}  // namespace orb
