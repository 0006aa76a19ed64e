/*
 * Connects a run to the meta game by passing its calls on to whatever holds the state: the record,
 * the manager, GamePlay, GameUI or the services. It keeps no state of its own and looks the
 * instances up at each call, so they must exist before a run asks. Several answers are references
 * into live state, which the run changes directly.
 */
#include "meta/meta_shell.h"

#include "level/map/level_map.h"
#include "meta/data/database.h"
#include "meta/game_manager.h"
#include "meta/game_play.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/ticket_use.h"
#include "meta/service_calls.h"
#include "meta/splash/spl_control.h"
#include "play/run/game.h"
#include "services/analytics/app_tracking_event.h"
#include "services/analytics/loading_screen.h"

namespace orb {

RunRecord& MetaShell::Record() {
    return PlayerData();
}

MapFlags& MetaShell::Flags() {
    return *GameManager::Instance;
}

RunShell::Usage MetaShell::GetUsage() const {
    // The values are matched by position, so their order has to follow the fields of Usage.
    return {Database::instance->isFirstSession, Database::instance->dayActive};
}

RunShell::FallAds MetaShell::GetFallAds() const {
    return {Remote().lv_adsdie, Remote().count_adsdie};
}

const RunMap* MetaShell::CurrentMap() const {
    return GamePlay::Instance().currentMap.Get();
}

const RunMap* MetaShell::EventMap() const {
    return GamePlay::Instance().LevelEvent.Get();
}

bool& MetaShell::IsFirstSpawn() {
    return GameUI::Instance().initlevel;
}

int& MetaShell::FallsUntilAd() {
    return GamePlay::Instance().count_die;
}

int& MetaShell::LevelCoins() {
    // The tally of this map, apart from the total in the record. RefreshCoinsAndKeys shows the
    // total, so raising this one does not move the counter.
    return GameUI::Instance().coin_cur;
}

void MetaShell::RefreshLives() {
    GameUI::Instance().Load_UILive();
}

void MetaShell::RefreshCoinsAndKeys() {
    GameUI::Instance().LoadCoin_Key();
}

void MetaShell::PopText(std::string_view kind) {
    GameUI::Instance().Init_text(kind);
}

void MetaShell::SetSkipButtonShown(bool shown) {
    GameUI& ui = GameUI::Instance();
    // Showing also picks the ticket or ad icon afresh from the record; hiding leaves the icons
    // alone.
    if (shown) return ui.Load_Btn_Skip();
    ui.btn_skip->SetActive(false);
}

void MetaShell::ShowRevivalPanel() {
    GameUI::Instance().pn_Revival->SetActive(true);
}

void MetaShell::HidePlayPanel() {
    GameUI::Instance().pn_GamePlay->SetActive(false);
}

void MetaShell::ShowFinish() {
    // Calls FinishUI and not the GameUI method named ShowFinish, which would open the reward panel
    // without the rating popup or the ad that may come before it.
    GameUI::Instance().FinishUI();
}

void MetaShell::OnMapShown() {
    GameUI::Instance().HideLoading();
    // The overlay reports for itself from now on; the first was on before it knew to.
    const bool isFirst = !std::exchange(LoadingScreen::canPushTracking, true);
    // The exchange gives the old value: false on the first map, so isFirst is true, and true on
    // later ones, so the event is not sent again.
    if (isFirst && SPl_Control::Instance().showAdsOpen) AppTrackingEvent::Push_Event_Loading(false, PlayerData().level);
}

void MetaShell::ShowSky(int id) {
    GameUI::Instance().GetSkybox(id);
}

int MetaShell::SkyShown() const {
    return GameUI::Instance().SkyShown();
}

std::shared_ptr<Material> MetaShell::RoadMaterial() const {
    // GetRoad repaints this material in place, so a map that holds the pointer takes on a new road
    // without asking again.
    return GameUI::Instance().matRoad;
}

std::shared_ptr<Material> MetaShell::PipeMaterial() const {
    return GameUI::Instance().matPipe;
}

void MetaShell::UseTicket(Action done) {
    TicketUse::Instance().UseTicket(std::move(done));
}

void MetaShell::ShowRewardedAd(Action rewarded, const std::string& placement) {
    // The qualifier is needed, since the member of the same name hides the free function, which
    // also takes the placement first.
    orb::ShowRewardedAd(placement, *this, std::move(rewarded));
}

void MetaShell::ShowInterstitial(Action done, const std::string& placement) {
    orb::ShowInterstitial(placement, *this, std::move(done));
}

void MetaShell::LogEvent(const std::string& name) {
    GameManager::Instance->LogEventFirebase(name);
}

void MetaShell::ReportLevelStart(int level) {
    AppTrackingEvent::Push_Event_Level_Status_Start_Level(level);
}

void MetaShell::ReportCheckpoint(int level, int checkpoint, int seconds) {
    AppTrackingEvent::Push_Event_Level_Status_Checkpoint(level, checkpoint, seconds);
}

void MetaShell::ReportFinish(int level, int seconds, int helpCount) {
    AppTrackingEvent::Push_Event_Level_Status_Finish(level, seconds, helpCount);
}

}  // namespace orb
