/*
 * Forwards button presses to the economy's static functions and rewrites the label on every frame,
 * header first and then text, so it shows the current number of lives.
 */
#include "economy/economy_test_label.h"

#include "economy/economy.h"
#include "engine/ui/text.h"
#include "foundation/utils/text.h"

namespace orb {

void EconomyTestLabel::PostToFB() {
    // Logged first because a rewarded share returns silently when Facebook is unavailable.
    Log::Info("FB available = {}", Utils::BoolText(Economy::isFacebookAvailable()));
    Economy::Share(Economy::SharePlatform::Facebook, true, "");
}

void EconomyTestLabel::PostToTwitter() {
    Economy::Share(Economy::SharePlatform::Twitter, true, "");
}

void EconomyTestLabel::PostToOther() {
    Economy::Share(Economy::SharePlatform::Other, true, "");
}

void EconomyTestLabel::ShowInterstitialAd() {
    Economy::ShowAd(Economy::AdLocationName::BackToMenu);
}

void EconomyTestLabel::ShowRewardedAd() {
    Economy::ShowRewardedAd();
}

void EconomyTestLabel::OnFrame() {
    UpdateHeader();
    UpdateLabel();
}

void EconomyTestLabel::UpdateHeader() {
    header = "Lives  = " + std::to_string(Economy::lives());
}

void EconomyTestLabel::UpdateLabel() {
    // An object without a Text is simply left alone.
    if (auto* text = Object().Get<Text>()) text->text = header + "\n";
}

void EconomyTester::OnFirstFrame() {
    Economy::LivesChangedEvent.Subscribe(this, &EconomyTester::LivesChanged);
}

}  // namespace orb
