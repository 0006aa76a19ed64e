/*
 * Follows tracking calls from the typed game functions through the tracker to the lines in the
 * local log, and checks start-up without a network and the reading of service settings. Expected
 * events are written as a name followed by parameters in logged order, so a changed order or an
 * extra parameter fails a test.
 */
#include "engine/platform/device.h"
#include "sdk/attribution/attribution.h"
#include "sdk/tracker/tracker_manager.h"
#include "services/analytics/app_tracking_event.h"
#include "services/analytics/loading_screen.h"
#include "services/local/analytics_log.h"
#include "services/service_settings.h"
#include "services/services_test.h"

namespace orb {
namespace {

using namespace testing;

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, StartUpOfflineDropsEarlyEventsAndStillGoesOn) {
    // The callback cuts off the network as part of the start, so the services never see a
    // reachable one.
    Start(Json::object(), [] { DeviceProfile::Current().isNetworkReachable = [] { return false; }; });
    EXPECT_EQ(host->consents, 1);
    // Sent right after the start, before the services have had time to settle. The event is
    // dropped, not kept for later: it is still missing after a second.
    AppTrackingEvent::Push_Event_Loading(true, 1);
    game->Wait(1);
    EXPECT_EQ(host->consents, 1);
    // With no network the install identifier stands in for the attribution one, so callers still
    // get a usable value.
    EXPECT_EQ(IAdjustService::Global()->GetAdid(), Device::InstallId());

    const auto events = TakeEvents();
    EXPECT_THAT(
        events,
        IsSupersetOf<std::string>(
            {"user_property name=ad_provider value=admob", "user_property name=user_id value=" + Device::InstallId(),
             "ad_track action_name=sdk_success ad_format=rewarded_video opportunity_id=2 status_internet=0"}));
    EXPECT_THAT(events, Not(Contains(StartsWith("loading_screen"))));
}

TEST_F(AnalyticsTest, EachActionReachesTheLogWithItsParametersInOrder) {
    StartAndSettle();
    using Item = Feature_UNLOCK_ITEM;
    // The empty second argument does not appear in the log at all. The same holds below for the
    // unset position of the feedback and for the unlock type NONE: what has no value is left out,
    // not logged as empty.
    AppTrackingEvent::Push_Event_Click_Button("pause", "", 3);
    // Logged order differs from argument order: the third argument, 3, ends up last as item_level,
    // after the skill type and the upgrade level of 4.
    AppTrackingEvent::Push_Event_Upgrade_Ball(1, 2, 3, BallSkillType::_bounce, 4);
    AppTrackingEvent::Push_Event_Rating_RateStar(Feature_RATING::POSITION::_pinball, 5);
    // The last byte is not valid UTF-8. It is logged as the replacement character, so the text
    // stays readable as JSON, and the quotation marks survive.
    AppTrackingEvent::Push_Event_Rating_FeedBack({}, "\"nice\"\xff");
    AppTrackingEvent::Push_Event_Unlock_Item(Item::ITEM_TYPE::_theme, "9", Item::UNLOCK_TYPE::NONE, 600, 4);
    AppTrackingEvent::Push_Event_Daily_Bonus("coin", 50, Feature_DAILY_BONUS::TYPE_BONUS::_ads);
    AppTrackingEvent::Push_Event_Gift_Box("6", 50, 2);
    AppTrackingEvent::Push_Event_View_Item("ball", "8", 2);
    AppTrackingEvent::Push_Event_Select_Item("trail", "8", 2);
    AppTrackingEvent::Push_Event_Get_Magnet("chest", 12, Feature_MAGNET::TYPE::_coin, 1);
    AppTrackingEvent::Push_Event_Use_Magnet("gameplay", 12);
    AppTrackingEvent::Push_Event_Chest_EndGame("7", false, true);
    // The action number is cast from 2 and comes out with no action_name, while the event and its
    // level are still logged.
    TrackerManager::LogEvent(Feature_HOME_MENU{static_cast<Feature_HOME_MENU::ACTION_NAME>(2), "1"});
    TrackerManager::LogEventML(static_cast<ML_EVENT_TYPE>(21));
    TrackerManager::SetUserProperties(USER_PROPERTIES{USER_PROPERTIES_TYPE::unlock_level, "4"});
    EXPECT_THAT(TakeEvents(), ElementsAreArray({
                                  "click_button button_name=pause level=3",
                                  "upgrade level=1 item_id=2 upgrade_type=_bounce upgrade_level=4 item_level=3",
                                  "rating star=5 action_name=_rating position=_pinball",
                                  "rating action_name=_feedback ContentFeedback=\"nice\"\uFFFD",
                                  "unlock_item item_type=_theme level=4 value=600 item_id=9",
                                  "daily_bonus type_bonus=_ads item_id=coin amount=50",
                                  "process_unlock level=2 process_percent=50 ball_id=6",
                                  "select_item action_name=_view item_id=8 level=2 item_type=ball",
                                  "select_item action_name=_use item_id=8 level=2 item_type=trail",
                                  "magnet position=chest action_name=_in value=1 level=12 type=_coin",
                                  "magnet position=gameplay action_name=_out level=12",
                                  "chest action_name=_unlock type_unlock=_free is_receipt=_no ball_id=7",
                                  "home_menu level=1",
                                  "level_complete_10",
                                  "user_property name=unlock_level value=4",
                              }));
}

TEST_F(AnalyticsTest, TheLoadingOverlayReportsOnlyAfterTheFirstLevel) {
    StartAndSettle();
    // The overlay goes through its first activation while still being built. Tracking is switched
    // on only afterwards, so that this round adds nothing to the events compared below.
    SceneObject& overlay = Scene::Create("Loading").Add<LoadingScreen>().Object().SetActive(false);
    LoadingScreen::canPushTracking = true;
    // One round of showing and hiding gives one start and one end.
    overlay.SetActive(true).SetActive(false);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("loading_screen action_name=_start level=7", "loading_screen action_name=_end level=7"));
}

TEST_F(AnalyticsTest, TheLogIsRotatedBeforeItPassesItsLimit) {
    StartAndSettle();
    const std::string path = dataFolder.PathOf("analytics.jsonl");
    // The file is replaced while the service is running, so rotation has to go by the file as it
    // now stands. Five bytes are left below the limit and the next line needs 29, newline
    // included.
    WriteFileAtomically(path, std::string(AnalyticsLog::kRotationBytes - 5, '\n'), Durability::Cached);
    TrackerManager::LogEventFirebase("next");
    EXPECT_EQ(ReadFile(path), "{\"event\":\"next\",\"params\":{}}\n");
    // The old content moves over whole, with its size unchanged, and the new line opens a fresh
    // file instead of being split across both.
    EXPECT_EQ(ReadFile(path + ".1")->size(), AnalyticsLog::kRotationBytes - 5);
}

TEST_F(AnalyticsTest, WrongSettingsAreWarnedOfAndKeepTheirDefaults) {
    Start({{"adFill", "lots"}, {"remoteConfigUrl", 5}, {"privacyUrl", "https://p"}});
    // One warning for each bad entry: an unknown word for adFill and a number where an address
    // belongs. The valid entry beside them is still applied, so a mistake costs only its own
    // setting.
    EXPECT_EQ(log.Count("services.json"), 2);
    EXPECT_EQ(ServiceSettings::Current().adFill, AdFill::Rewarded);
    EXPECT_EQ(ServiceSettings::Current().privacyUrl, "https://p");
}

}  // namespace
}  // namespace orb
