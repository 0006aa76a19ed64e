/*
 * Checks how remote values reach the game: from a local test server, through type and range
 * checks, into the configuration and a stored copy that the next launch reads. Many tests play an
 * earlier launch first, to fill that copy, and then start again with another answer or none. The
 * game must never wait for the server, and a bad answer must leave the earlier values alone.
 */
#include "content/services/services.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "services/local/http_remote.h"
#include "services/remote/remote_config_control.h"
#include "services/services_test.h"
#include "support/loopback_server.h"

namespace orb {
namespace {

using namespace testing;
using namespace std::chrono_literals;

class RemoteTest : public ServicesTest {
protected:
    static RemoteConfigControl& Config() { return *RemoteConfigControl::instance; }

    void StartAgainst(const LoopbackServer::Reply& reply) {
        LoopbackServer server;
        server.Answer("/config", reply);
        Start({{"remoteConfigUrl", server.Url("/config")}});
        // The request gives up after a quarter of the delay: an answer held back for 1600 ms meets
        // a timeout of 400 ms.
        if (reply.delay > 0ms) Scene::Find<HttpRemoteConfig>()->timeout = reply.delay / 4;
        game->Wait(0.05);
        // Nothing waits for the answer.
        EXPECT_EQ(host->consents, 1);
        EXPECT_EQ(host->readies, 1);
        // The server lives only in this function, so the request has to be over before it returns.
        ASSERT_TRUE(game->WaitUntil([] { return !Http::IsBusy(); }));
        EXPECT_THAT(server.Received(), SizeIs(1));
    }

    void StartArena(const Json& settings) {
        WriteFileAtomically(dataFolder.PathOf("services.json"), settings.dump(), Durability::Cached);
        LaunchScene(AddArenaServices);
        ASSERT_TRUE(game->WaitUntil([] { return !Http::IsBusy(); }));
    }
};

TEST_F(RemoteTest, AGoodAnswerAppliesAndIsCachedForTheNextLaunch) {
    PlayEarlierLaunch([&] {
        // Text holding a number is accepted, as "1" for backads_enable shows, and ads_interval
        // drops the fraction of 2.9 to become 2.
        StartAgainst({.body = R"({"showAdsEndGame": 1, "backads_enable": "1", "ads_interval": 2.9, "lv_adsmenu": -3,
                                  "vazeri_threshold": 0.25, "sdk_key": 9})"});
        EXPECT_EQ(host->fetches, 1);
        EXPECT_EQ(Config().backads_enable, 1);
        // A key without a field of its own can still be asked for by name. The second argument is
        // only the fallback: showRateGap was not sent, yet its own default of 20 wins over the
        // empty text.
        EXPECT_EQ(Config().GetRemoteConfigData("sdk_key", "5"), "9");
        EXPECT_EQ(Config().GetRemoteConfigData("showRateGap", ""), "20");
    });
    StartAndSettle();
    EXPECT_EQ(host->fetches, 0);
    EXPECT_EQ(Config().showAdsEndGame, 1);
    EXPECT_EQ(Config().ads_interval, 2);
    EXPECT_EQ(Config().lv_adsmenu, -3);
    EXPECT_EQ(Config().vazeri_threshold, 0.25f);
    // Not everything is stored: backads_enable and the unlisted key held only for the launch that
    // fetched them and are back at their defaults.
    EXPECT_EQ(Config().backads_enable, 0);
    EXPECT_EQ(Config().GetRemoteConfigData("sdk_key", "5"), "5");
}

TEST_F(RemoteTest, AValueThatDoesNotFitKeepsThePreviousOne) {
    PlayEarlierLaunch([&] { StartAgainst({.body = R"({"ads_interval": 45})"}); });
    // 3e9 is beyond a 32-bit integer, and 4294967297 is 2^32 + 1, which would turn into 1 if
    // merely cut to 32 bits. Here showRateGap also refuses a fraction, unlike ads_interval above.
    StartAgainst({.body = R"({"ads_interval": 3e9, "lv_adsmenu": "soon", "time_load_startapp": true, "ui_snow": [0],
                              "showRateGap": 2.5, "minLevelShowRate": 4294967297, "vazeri_threshold": "nan", "lv_adsdie": 8})"});
    // One good value among the bad ones is still applied, so each is judged by itself.
    EXPECT_EQ(Config().lv_adsdie, 8);
    EXPECT_THAT((std::vector{Config().ads_interval, Config().lv_adsmenu, Config().time_load_startapp, Config().ui_snow,
                             Config().showRateGap, Config().minLevelShowRate}),
                ElementsAre(45, 10, 6, 1, 20, 5));
    EXPECT_EQ(Config().vazeri_threshold, 0.1f);
}

class BadServerTest : public RemoteTest, public WithParamInterface<LoopbackServer::Reply> {};

TEST_P(BadServerTest, TheGameStartsOnWhatItHad) {
    PlayEarlierLaunch([&] { StartAgainst({.body = R"({"ads_interval": 45})"}); });
    StartAgainst(GetParam());
    EXPECT_EQ(log.Count("No remote configuration"), 1);
    EXPECT_FALSE(Config().IsDataFetched());
    EXPECT_EQ(host->fetches, 0);
    // Some of these answers carry a readable value of 1, so 45 shows that the status and the
    // timeout count, not just the content.
    EXPECT_EQ(Config().ads_interval, 45);
}

// The cases are text that is not JSON, JSON that is not an object, an error status with a good
// body, and a good answer that comes too late.
INSTANTIATE_TEST_SUITE_P(, BadServerTest,
                         Values(LoopbackServer::Reply{.body = "<html>\xff"}, LoopbackServer::Reply{.body = "[1]"},
                                LoopbackServer::Reply{500, R"({"ads_interval": 1})"},
                                LoopbackServer::Reply{200, R"({"ads_interval": 1})", 1600ms}));

TEST_F(RemoteTest, WithNoAddressNoRequestIsEverMade) {
    Start();
    AddArenaServices();
    // Success here means that the wait runs out without any request having begun.
    EXPECT_FALSE(game->WaitUntil(Http::IsBusy, 120));
    EXPECT_EQ(log.Count("No remote"), 0);
    EXPECT_EQ(log.Count("Fetch failed for unknown reason"), 1);
    EXPECT_EQ(Config().ads_interval, 20);
}

TEST_F(RemoteTest, ArenaVariablesFollowTheServiceAndItsCopy) {
    PlayEarlierLaunch([&] {
        LoopbackServer server;
        server.Answer("/s", {.body = R"({"crossPromoButtonLabel": "Go", "crossPromoThresholdLevel": "x",
                                         "crossPromoURL_android": "file:///etc/passwd"})"});
        StartArena({{"remoteSettingsUrl", server.Url("/s")}});
        EXPECT_EQ(RemoteVariables::crossPromoButtonLabel, "Go");
    });
    // This launch has no address, so "Go" can only come from the copy. The threshold sent as text
    // was refused and stays at 11.
    StartArena(Json::object());
    EXPECT_EQ(RemoteVariables::crossPromoButtonLabel, "Go");
    EXPECT_EQ(RemoteVariables::crossPromoThresholdLevel, 11);
    // The received address is a file, which the device declines to open, while the built-in one is
    // accepted.
    EXPECT_FALSE(Device::OpenUrl(RemoteVariables::crossPromoURL_android));
    EXPECT_TRUE(Device::OpenUrl(RemoteVariables::default_crossPromoURL_android));
}

}  // namespace
}  // namespace orb
