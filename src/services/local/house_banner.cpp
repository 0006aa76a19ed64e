/*
 * Changes the ad on the strip at an interval and reports each change as an impression that pays
 * zero.
 */
#include "services/local/house_banner.h"

#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace orb {

void HouseBanner::Click() {
    face->ShowNext();
    listener.clicked();
}

void HouseBanner::OnFrame() {
    Screen::ReserveBottom(RectTransform::Of(Object()).WorldRect().size.y);
    secondsLeft -= Time::UnscaledDelta();
    if (secondsLeft > 0) return;
    // `OnEnable` sets the time left to zero, so the first active frame already lands here.
    secondsLeft = static_cast<float>(refreshSeconds);
    face->ShowNext();
    listener.paid({0, "USD"});
}

void HouseBanner::OnDisable() {
    Screen::ReserveBottom(0);
}

}  // namespace orb
