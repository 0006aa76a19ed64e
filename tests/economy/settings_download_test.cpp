/*
 * Serves economy settings from a local server and checks when the game takes them over, drops them
 * or asks again. Download writes the server's address to the services file before it starts the
 * game, then waits for the request to end. A sound document is only stored at first; a later
 * launch reports it as an update, and ApplyNewSettings puts it into force. Faulty documents and
 * failed requests differ in whether returning to the game asks again.
 */
#include <nlohmann/json.hpp>

#include "economy/economy_test.h"
#include "engine/platform/http.h"
#include "support/loopback_server.h"

namespace orb {
namespace {

using Json = nlohmann::json;
using NotificationName::DailyReward;

constexpr const char* kDocument = R"({
    "date_": "2026-02-01",
    "levelTimes_": {"3": [121, 91, 60, 45.5, 20]},
    "adLocations_": [{"_name": "LevelReset", "_enabled": false, "_cooldown": "30", "_delay": 0, "_type": 2}],
    "notifications_": [{"_name": "DailyReward", "_cooldowns": ["0,12,0,0"], "_dailyLimit": -1, "_reward": 40}],
    "livesForRecord": 8
})";

class SettingsDownloadTest : public EconomyTest {
protected:
    /// The player has three points on level 3, for 40 s.
    void Download(const LoopbackServer& server) {
        WriteFileAtomically(dataFolder.PathOf("services.json"),
                            Json{{"economySettingsUrl", server.Url("/economy")}}.dump());
        // Records are separated by bars and counted from 0, so the one for level 3 has index 2.
        Start({{"kLevelData_", "0|1|2;40;3"}});
        AwaitAnswer();
    }
    void AwaitAnswer() {
        ASSERT_TRUE(game->WaitUntil([] { return !Http::IsBusy(); }));
    }
};

TEST_F(SettingsDownloadTest, ANewerSetWaitsThroughARelaunchAndIsAppliedOnce) {
    PlayEarlierLaunch([&] {
        LoopbackServer server;
        server.Answer("/economy", {.body = kDocument});
        Download(server);
        EXPECT_EQ(Economy::totalPoints(), 3);
    });
    // This server is given no document, so the update reported below can only come from what the
    // earlier launch stored.
    LoopbackServer server;
    Download(server);
    ASSERT_TRUE(Economy::gameDataUpdated());
    // Under the new limits 121, 91, 60, 45.5 and 20, the old 40 s is within the fourth and earns 4
    // points, one more than the 3 on record.
    EXPECT_EQ(Economy::bonusPoints()[3], 1);
    const int wait = Economy::GetNotificationRemainingSeconds(DailyReward);

    Economy::InitServices();
    Economy::ApplyNewSettings();
    EXPECT_FALSE(Economy::gameDataUpdated());
    EXPECT_EQ(Economy::totalPoints(), 4);
    EXPECT_EQ(Economy::GetNotificationReward(DailyReward), 40);
    // The new 12-hour cooldown does not disturb a wait that is already running.
    EXPECT_EQ(Economy::GetNotificationRemainingSeconds(DailyReward), wait);
    EXPECT_EQ(NotificationsManager::defaultNotifications().at(DailyReward).reward, 25);
    // An hour gets cooldowns out of the way, so the answers below depend on the locations'
    // settings. PlayerDeath is not in the document and can still show.
    game->MoveClock(1);
    EXPECT_FALSE(Economy::CanShowAd(AdManager::AdLocationName::LevelReset));
    EXPECT_TRUE(Economy::CanShowAd(AdManager::AdLocationName::PlayerDeath));

    const std::string onDisk = ReadFile(dataFolder.PathOf("prefs.json")).value();
    EXPECT_EQ(Json::parse(onDisk)["kEcSettings_livesForRecord"], 8);
    // Once applied, the pending copy must be gone from the disk, or the next launch could offer it
    // again.
    EXPECT_THAT(onDisk, testing::Not(testing::HasSubstr("kEcSettings_new_")));
}

TEST_F(SettingsDownloadTest, AFaultyDocumentIsDroppedWholeAndAskedForAgain) {
    // Each value replaces one place in a sound document, and the empty pointer replaces all of it.
    // Limits must be five, strictly falling and above zero, so a repeated 40 or a final 0 is
    // enough to reject the set.
    const std::pair<const char*, Json> faults[] = {
        {"", Json::array()},
        {"/date_", "soon"},
        {"/levelTimes_/3", {50, 40, 30, 20}},
        {"/levelTimes_/3", {50, 40, 40, 20, 10}},
        {"/levelTimes_/3", {50, 40, 30, 20, 0}},
        {"/levelTimes_/3", {1e300, 40, 30, 20, 10}},
        {"/levelTimes_/three", {50, 40, 30, 20, 10}},
        {"/adLocations_/0/_name", "None"},
        {"/adLocations_/0/_cooldown", -30},
        {"/adLocations_/0/_delay", nullptr},
        {"/notifications_/0/_cooldowns/0", "0,-12,0,0"},
        {"/notifications_/0/_reward", -1},
        {"/livesForRecord", 2.5},
    };
    LoopbackServer server;
    server.Answer("/economy", {.body = "<html>"});
    Download(server);
    const auto serve = [&](const Json& document) {
        server.Answer("/economy", {.body = document.dump()});
        LeaveAndReturn();
        AwaitAnswer();
    };
    for (const auto& [place, value] : faults) {
        Json document = Json::parse(kDocument);
        document[Json::json_pointer(place)] = value;
        serve(document);
        ASSERT_FALSE(Economy::gameDataUpdated()) << place << " = " << value;
    }
    // The extra one is the "<html>" answer to the first request.
    EXPECT_EQ(log.Count("Could not parse new settings."), std::ssize(faults) + 1);
    serve(Json::parse(kDocument));
    // The sound document is accepted at the end, so the failures before it did not stop further
    // requests.
    EXPECT_EQ(Economy::totalBonusPoints(), 1);
}

class MissingSettingsTest : public SettingsDownloadTest, public testing::WithParamInterface<int> {};

TEST_P(MissingSettingsTest, AnErrorOrAnEmptyAnswerEndsTheTriesOfThisLaunch) {
    LoopbackServer server;
    // An error status comes with a sound document, which must be ignored; status 200 comes with an
    // empty body.
    server.Answer("/economy", {.status = GetParam(), .body = GetParam() == 200 ? "" : kDocument});
    Download(server);
    LeaveAndReturn();
    AwaitAnswer();
    EXPECT_FALSE(Economy::gameDataUpdated());
    // Unlike after a faulty document, returning to the game sends no second request.
    EXPECT_EQ(server.Received().size(), 1);
    EXPECT_EQ(log.Count(GetParam() == 200 ? "No text found at adress" : "Error getting new settings"), 1);
}
INSTANTIATE_TEST_SUITE_P(, MissingSettingsTest, testing::Values(200, 404, 500));

}  // namespace
}  // namespace orb
