#pragma once

#include "sdk/ads/ad_network.h"
#include "services/local/house_ad_face.h"

namespace orb {

/// The strip of house ads. While it is active it takes its room out of the screen's safe area, and so covers no
/// control.
class HouseBanner final : public Component {
public:
    Ref<HouseAdFace> face;
    AdListener listener;
    int refreshSeconds = 0;

    void Click();

    void OnEnable() override { secondsLeft = 0; }
    void OnFrame() override;
    void OnDisable() override;

private:
    float secondsLeft = 0;
};

}  // namespace orb
