#include "meta/service_calls.h"

// What the game does without services: the built-in values hold, no ad is ever ready, and nothing is reported.

namespace orb {

RemoteValues& Remote() {
    static RemoteValues values;
    return values;
}

void ShowBanner() {}

void ShowInterstitial(const std::string& /*placement*/, Action done) {
    done();
}

void ShowRewardedAd(const std::string& /*placement*/, Action /*reward*/) {}

void ReportClick(const std::string& /*button*/, const std::string& /*position*/) {}

std::string PrivacyUrl() {
    return {};
}

void OpenDebugPanel() {}

}  // namespace orb
