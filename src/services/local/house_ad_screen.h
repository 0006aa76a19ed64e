#pragma once

#include "sdk/ads/ad_network.h"
#include "services/local/house_ad_face.h"

namespace orb {

/// A full-screen house ad. It can be closed at any time, but gives its reward only after the countdown.
class HouseAdScreen final : public Component {
public:
    static constexpr float kRewardSeconds = 3;

    Ref<HouseAdFace> face;
    // The three things that can stand at the foot of the card.
    Ref<SceneObject> continueButton;
    Ref<SceneObject> countdown;
    Ref<SceneObject> collectButton;
    Ref<Image> countdownBar;
    Ref<Text> countdownLabel;

    bool IsOpen() const;
    void Open(bool withReward, AdListener reports);
    void Click();
    void Close();

    void OnFrame() override;

private:
    bool HasEarnedReward() const { return isRewarded && secondsWatched >= kRewardSeconds; }
    void Refresh();

    AdListener listener;
    bool isRewarded = false;
    float secondsWatched = 0;
};

}  // namespace orb
