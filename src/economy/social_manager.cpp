#include "economy/social_manager.h"

#include "engine/core/log.h"
#include "foundation/globals.h"
#include "foundation/utils/time_text.h"
#include "play/run/game.h"

namespace orb {

bool SocialManager::CanShare(SharePlatform platform) {
    const ISocialNetwork* network = ISocialNetwork::Find();
    return network && network->CanShare(platform);
}

void SocialManager::Share(SharePlatform platform, bool /*rewarded*/, const std::string& imagePath) {
    ISocialNetwork* network = ISocialNetwork::Find();
    if (!network || !network->CanShare(platform)) return;
    network->Share(platform, fbPostMesage, imagePath, [self = std::weak_ptr(self), platform](bool success) {
        const auto alive = self.lock();
        if (!alive) return;
        SocialManager& manager = **alive;
        switch (platform) {
            case SharePlatform::Facebook: return manager.FBComposerResult(success);
            case SharePlatform::Twitter: return manager.TwiterComposerResult(success);
            case SharePlatform::Other: return manager.Report(platform, success);
        }
    });
}

std::string SocialManager::GetTimeFormatted() {
    const Utils::SplitTime time = Utils::GetSplitedTime(Game::levelTime());
    return fmt::format("{:02}:{:02}.{:02}", time.minutes, time.seconds, time.hundreds);
}

void SocialManager::FBComposerResult(bool success) {
    Log::Info("FB Composer success : {}", success ? "True" : "False");
    Report(SharePlatform::Facebook, success);
}

void SocialManager::TwiterComposerResult(bool success) {
    Log::Info("Twitter Composer success : {}", success ? "True" : "False");
    Report(SharePlatform::Twitter, success);
}

void SocialManager::FacebookShareDialogSuccess(const std::map<std::string, std::string>& result) {
    std::string entries;
    for (const auto& [key, value] : result) entries += fmt::format(" {}={}", key, value);
    Log::Info("FacebookShareDialogSuccess{}", entries);
    Report(SharePlatform::Facebook, true);
}

void SocialManager::Report(SharePlatform platform, bool success) {
    Globals::appBackgroundReason = AppBackgroundReason::Unknown;
    ShareResultEvent.Raise(platform, success);
}

}  // namespace orb
