/*
 * Turns reports from the services into state of the meta game: readiness flags on the manager and
 * ad counts in the database. Gathered consent is the exception, as it makes the splash screen load
 * the scene.
 */
#include "meta/meta_service_host.h"

#include "meta/data/database.h"
#include "meta/game_manager.h"
#include "meta/splash/spl_control.h"

namespace orb {

int MetaServiceHost::PlayerLevel() const {
    return PlayerData().level;
}

void MetaServiceHost::OnConsentGathered() {
    SPl_Control::Instance().LoadScene();
}

void MetaServiceHost::OnAnalyticsReady() {
    GameManager::Instance->firebaseIsReady = true;
}

void MetaServiceHost::OnRemoteConfigFetched() {
    GameManager::Instance->loadRemoveConfigSuccess = true;
}

void MetaServiceHost::OnInterstitialShown() {
    ++Database::instance->database.countFullAds;
}

void MetaServiceHost::OnRewardedAdShown() {
    ++Database::instance->database.countRewardAds;
}

}  // namespace orb
