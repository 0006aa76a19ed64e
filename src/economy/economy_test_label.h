#pragma once

#include <string>

#include "engine/scene/component.h"

namespace orb {

/// For a developer's screen: shows the lives in the text of its object, and tries sharing and ads from buttons.
class EconomyTestLabel final : public Component {
public:
    std::string header;

    void PostToFB();
    void PostToTwitter();
    void PostToOther();
    void ShowInterstitialAd();
    void ShowRewardedAd();

    void OnFrame() override;

private:
    void UpdateHeader();
    void UpdateLabel();
};

/// Hears every change of lives, as a place for a breakpoint.
class EconomyTester final : public Component {
public:
    void OnFirstFrame() override;

private:
    void LivesChanged(int /*deltaLives*/) {}
};

}  // namespace orb
