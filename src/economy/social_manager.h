#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "services/social/social_network.h"

namespace orb {

/// The hook to social networks. None is built in: while no `ISocialNetwork` is registered, both report
/// unavailable and a share does nothing. A network's answer comes back through the result handlers.
class SocialManager {
public:
    using SharePlatform = orb::SharePlatform;

    static constexpr const char* fbPostMesage = "Check out my score on Tumblewick Classic!";
    static constexpr const char* twitterPostMessage = fbPostMesage;
    static constexpr const char* otherPostMessage = fbPostMesage;

    SocialManager() = default;
    SocialManager(const SocialManager&) = delete;
    SocialManager& operator=(const SocialManager&) = delete;

    Event<SharePlatform, bool> ShareResultEvent;  ///< With whether it succeeded.

    bool canUseFB() const { return CanShare(SharePlatform::Facebook); }
    bool canUseTwitter() const { return CanShare(SharePlatform::Twitter); }

    /// Does nothing on a network that cannot take it.
    void Share(SharePlatform platform, bool rewarded, const std::string& imagePath);
    void ShareToFB(bool rewarded, const std::string& imagePath) { Share(SharePlatform::Facebook, rewarded, imagePath); }
    void ShareToTwitter(bool rewarded, const std::string& imagePath) {
        Share(SharePlatform::Twitter, rewarded, imagePath);
    }
    void ShareToOther(bool rewarded, const std::string& imagePath) { Share(SharePlatform::Other, rewarded, imagePath); }

    /// The run's time, as "01:23.46".
    static std::string GetTimeFormatted();

    void FBComposerResult(bool success);
    void TwiterComposerResult(bool success);
    void FacebookShareDialogSuccess(const std::map<std::string, std::string>& result);
    void FacebookShareDialogFailed(const std::string& /*error*/) { Report(SharePlatform::Facebook, false); }

private:
    static bool CanShare(SharePlatform platform);
    void Report(SharePlatform platform, bool success);

    /// A network may answer after the economy that asked is gone.
    std::shared_ptr<SocialManager*> self = std::make_shared<SocialManager*>(this);
};

}  // namespace orb
