#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"

namespace orb {

/// The hook to social networks. None is connected: both report unavailable, a share does nothing, and no result
/// follows. A network that is added calls the result handlers.
class SocialManager {
public:
    enum class SharePlatform { Facebook, Twitter, Other };

    static constexpr const char* fbPostMesage = "Check out my score on Tumblewick Classic!";
    static constexpr const char* twitterPostMessage = fbPostMesage;
    static constexpr const char* otherPostMessage = fbPostMesage;

    Event<SharePlatform, bool> ShareResultEvent;  ///< With whether it succeeded.

    bool canUseFB() const { return false; }
    bool canUseTwitter() const { return false; }

    void Share(SharePlatform /*platform*/, bool /*rewarded*/, const std::string& /*imagePath*/) {}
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
    void Report(SharePlatform platform, bool success);
};

}  // namespace orb
