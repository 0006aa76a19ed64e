/*
 * Puts the ads on the card in turn, starting over after the last.
 */
#include "services/local/house_ad_face.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace orb {

void HouseAdFace::ShowNext() {
    // Three ads give the indices 0, 1, 2, 0. The list must not be empty.
    const HouseAd& ad = ads[shownCount++ % ads.size()];
    picture->sprite = ad.picture;
    headline->text = ad.headline;
    line->text = ad.line;
}

}  // namespace orb
