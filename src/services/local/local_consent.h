#pragma once

#include "engine/scene/engine.h"
#include "sdk/ads/ad_network.h"

namespace orb {

/// House ads use no personal data, so there is never a form to show.
class LocalConsent final : public Component, public IConsentController {
public:
    bool CanRequestAds() const override { return true; }
    std::string ConsentStatus() const override { return "NotRequired"; }
    void GatherConsent(std::function<void(const std::string& error)> done) override {
        Engine::Post(this, [done] { done({}); });
    }

    void OnCreate() override { IConsentController::Register(*this); }
};

}  // namespace orb
