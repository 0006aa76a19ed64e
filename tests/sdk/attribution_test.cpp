/*
 * Runs the attribution service against a client that answers each request at once with nothing,
 * and checks retries, settings, campaign sorting, revenue and the event list. `Start` provides the
 * token and registers the client before it adds the service, then runs frames so that the service
 * can start. After that, tests call the callbacks the client was configured with, as the real one
 * would.
 */
#include "sdk/attribution/attribution.h"

#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "sdk/ads/ad_reports.h"
#include "sdk/debug/sdk_categories.h"
#include "support/test_engine.h"

namespace orb {
namespace {

using namespace testing;

/// Knows nothing, and says so at once.
struct CluelessClient final : Tracked, IAttributionClient {
    Configuration configuration;
    int idRequests = 0;
    int campaignRequests = 0;
    std::vector<AdRevenue> revenues;

    void Start(Configuration given) override { configuration = std::move(given); }
    // Counts first and answers within the same call, so the service gets its empty answer before
    // the request has returned.
    void RequestId(std::chrono::milliseconds, Answer answer) override { ++idRequests, answer({}); }
    void RequestCampaign(Answer answer) override { ++campaignRequests, answer({}); }
    void TrackEvent(const std::string&) override {}
    void TrackAdRevenue(const AdRevenue& revenue) override { revenues.push_back(revenue); }
};

struct AttributionTest : Test, TestEngine {
    KavoAdjust& Start(const std::string& token = "secret-token") {
        AdjustConfig::Provide({.appTokenAndroid = token});
        IAttributionClient::Register(client);
        auto& attribution = Scene::Create("Attribution").Add<KavoAdjust>();
        RunFrames();
        return attribution;
    }

    CluelessClient client;
};

TEST_F(AttributionTest, EmptyAnswersAreRetriedAtASteadyPace) {
    Start();
    RunFor(47);
    EXPECT_EQ(client.idRequests, 5);
    EXPECT_EQ(client.campaignRequests, 10);
    // In these 100 seconds both counters grow by 10, one request every 10 seconds. The campaign's
    // larger start comes from the first 47 seconds.
    RunFor(100);
    EXPECT_EQ(client.idRequests, 15);
    EXPECT_EQ(client.campaignRequests, 20);
    EXPECT_EQ(client.configuration.appToken, "secret-token");
    EXPECT_EQ(log.Count("secret"), 0);
}

TEST_F(AttributionTest, AnUnreadableSandboxSwitchIsToldOnceAndReadAsOff) {
    Preferences::SetString("kavo_adjust_force_sandbox_mode", "yes");
    const KavoAdjust& attribution = Start();
    // Three reads must leave a single line in the log, and the unreadable text stays stored as it
    // was.
    for (int read = 0; read < 3; ++read) EXPECT_FALSE(KavoAdjust::IsForceSandboxMode());
    EXPECT_EQ(attribution.Environment(), AttributionEnvironment::Production);
    EXPECT_EQ(log.Take("Failed to deserialize StoredPrefs key 'kavo_adjust_force_sandbox_mode' to type 'bool'"), 1);
    EXPECT_EQ(Preferences::GetString("kavo_adjust_force_sandbox_mode"), "yes");
}

TEST_F(AttributionTest, AShortTokenIsHiddenAltogether) {
    EXPECT_EQ(Start("abcd").MaskedAppToken(), "****");
}

TEST_F(AttributionTest, CampaignsAreSortedByTheFirstListThatMatches) {
    const KavoAdjust& attribution = Start();
    using enum ECampaignType;
    // "gg_blended" and "gg_iap" also begin with "gg_", so their lists have to be tried before the
    // more general ones. The cases share one object and their order counts: the blank name is
    // expected to give Tapjoy, the type left by the case before it. Upper and lower case are
    // treated alike.
    const std::pair<const char*, ECampaignType> cases[]{
        {"", Organic},  {"gg_blended", Blended}, {"gg_iap", Iap}, {"GG_us", Google},
        {"gg_br", Ads}, {"tapjoy_1", Tapjoy},    {"  ", Tapjoy},  {"ORGANIC", Organic}};
    for (const auto& [campaign, type] : cases) {
        client.configuration.onCampaignChanged(campaign);
        EXPECT_EQ(attribution.GetCampaignType(), type) << campaign;
    }
}

TEST_F(AttributionTest, RevenueArrivesInDollarsAtSinglePrecision) {
    Start();
    // 1234567 millionths are 1.234567, and the longer number below is the nearest `float` to it.
    // The amount is not converted: EUR goes in and the same figure is reported as USD.
    AdReports::ImpressionSuccessEvent({1234567, "EUR"}, {EAdFormat::Banner, "unit"}, "net");
    EXPECT_THAT(client.revenues, ElementsAre(AdRevenue{"admob_sdk", 1.2345670461654663, "USD", "net", "unit", ""}));
}

TEST_F(AttributionTest, EventReportsAreListedNewestFirst) {
    Start();
    // A payload that cannot be parsed is listed as {}. The second has an escaped quote in its key,
    // which must still be escaped after the indented printing.
    client.configuration.onEventReport({"old", "t", true, "m", "garbage"});
    client.configuration.onEventReport({"new", "t", false, "m", R"({"a\"": [1, 2]})"});
    const std::string list = AdjustDebugger::GetStringEventList();
    EXPECT_THAT(list, ContainsRegex(R"(\[1\].*FAILURE.*Token: new.*-{40}.*\[2\].*SUCCESS.*Token: old.*Json: \{\})"));
    EXPECT_THAT(list, HasSubstr("{\n  \"a\\\"\": [\n    1,\n    2\n  ]\n}"));
}

TEST_F(AttributionTest, WithoutSettingsNothingStarts) {
    IAttributionClient::Register(client);
    Scene::Create("Attribution").Add<KavoAdjust>();
    RunFrames();
    EXPECT_EQ(log.Count("Failed to get instance of AdjustConfig"), 1);
    EXPECT_EQ(client.idRequests, 0);
}

}  // namespace
}  // namespace orb
