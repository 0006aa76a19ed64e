/*
 * Builds a page of the level menu that advertises another game mode, with a picture, a logo, a
 * text and a button.
 */
#include "content/arena/shell/templates.h"
#include "content/kit/kit.h"
#include "ui/level_select/arena.h"

namespace orb {

using namespace kit;

void BuildPromoPage(SceneObject& root) {
    const Node page = Node(root).Size(2048, 1100);
    auto& promo = page.Add<ArenaCrossPromo>();
    // Size and height repeat the card of the arena page, 1660 by 930 at -20; change them together
    // to keep the cards in line.
    promo.imageGradient = Picture(page, skin::Panel(tone::kNight)).Named("PromoCard").Size(1660, 930).At({0, -20});
    promo.imageLogo = Icon(page, Sprite("arenas/dash"), 700).Named("PromoPicture").At({-400, -10});
    promo.imageLogoTitle = Logo(page, 680).At({380, 210});
    promo.titleLabel =
        Label(page, "<size=130><color=#ffdf3d>DASH</color></size>\nOne endless track.\nHow far can you roll?",
              type::kHeading)
            .Named("PromoTitle")
            .Size(720, 320)
            .At({380, -50});

    const TextButtonView go =
        MainButton(page, "Promo").At({380, -320}).Bind(promo, &ArenaCrossPromo::OnButtonGo).WithSound();
    promo.buttonGo = go;
    promo.buttonGoLabel = go.label;
    // An empty box that draws nothing: it marks a point 100 units inside the right edge for the
    // component to use.
    promo.fullyVisibleMarker = Box(page, "FullyVisibleMarker").At(Right, {-100, 0});
}

}  // namespace orb
