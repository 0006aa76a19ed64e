/*
 * Drives the consent dialog by taps against a loopback server, and checks what is sent, what is
 * stored and when the question counts as answered. The fixture points services.json at the server
 * before launching, since the game takes its consent host from there. Tests then set the server's
 * answer and go on tapping.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "services/consent/wick_gdpr.h"
#include "support/loopback_server.h"
#include "ui/dialog_test.h"

namespace orb {
namespace {

using Json = nlohmann::json;

constexpr const char* kPath = "/Valmoret.GDPRBackend/api/logconsent";

class ConsentTest : public DialogTest {
protected:
    void LaunchWithService(const std::string& storedRecord = "") {
        WriteFileAtomically(dataFolder.PathOf("services.json"), Json{{"consentHost", server->Url()}}.dump());
        Launch([&] { Preferences::SetString("GDPR", storedRecord); });
    }
    void AnswerWith(const Json& record) {
        // Status 0 together with a ConsentData record is the form that the game accepts as
        // agreement.
        server->Answer(kPath, {.body = Json{{"Status", 0}, {"ConsentData", record}}.dump()});
    }

    // Optional, so that a test can shut the server down midway.
    std::optional<LoopbackServer> server{std::in_place};
};

TEST_F(ConsentTest, WithNoServiceTheRecordIsKeptLocallyAndBackCannotSkipIt) {
    Launch();
    // Confirming the age and going back must not count as consent; only the later tap on Accept
    // does.
    Script("tap ConfirmAge\nback\nwait 1");
    EXPECT_FALSE(WickGDPR::haveConsent());
    game->Tap("Accept");
    EXPECT_FALSE(Http::IsBusy());
    EXPECT_EQ(Json::parse(Preferences::GetString("GDPR"))["DeviceId"], Device::InstallId());
}

TEST_F(ConsentTest, EveryFailureLeavesTheQuestionOpenUntilTheServiceAgrees) {
    // Each reply is wrong in one respect: the HTTP status, the Status field, a missing record, a
    // DeviceId of the wrong type, and a body that is not JSON.
    const LoopbackServer::Reply failures[] = {
        {.status = 500, .body = R"({"Status":0,"ConsentData":{}})"},
        {.body = R"({"Status":1,"ConsentData":{}})"},
        {.body = R"({"Status":0})"},
        {.body = R"({"Status":0,"ConsentData":{"DeviceId":7}})"},
        {.body = "<html>"},
    };
    // The stored text is unreadable on purpose, so the game has to ask again.
    LaunchWithService("not JSON");
    game->Tap("ConfirmAge");
    for (const auto& failure : failures) {
        server->Answer(kPath, failure);
        // Ok closes the failure message, which leaves Accept ready for the next round.
        Script("tap Accept\ntap Ok");
        ASSERT_FALSE(WickGDPR::haveConsent()) << failure.body;
    }

    AnswerWith({{"DeviceId", "theirs"}});
    Script("tap Accept\ntap Next");
    // The record that the service returned is stored, not the one that was sent.
    EXPECT_EQ(Json::parse(Preferences::GetString("GDPR"))["DeviceId"], "theirs");
    const auto request = server->Received().back();
    EXPECT_EQ(request.contentType, "application/json");
    EXPECT_THAT(request.body,
                testing::StartsWith(R"({"App":1,"Platform":2,"Action":1,"DeviceId":")" + Device::InstallId()));
    EXPECT_THAT(request.body, testing::EndsWith(R"("Id5":"","Id5Type":0})"));
    // Take also forgets the lines, so these expected errors do not fail the test at its end.
    EXPECT_GE(log.Take("Stored consent cannot be parsed !"), 1);
    EXPECT_EQ(log.Take("Backend response could not be parsed: "), 2);
}

/// Taps the consent dialog's privacy link, and gives what it opened.
class PrivacyLinkTest : public ConsentTest {
protected:
    std::vector<std::string> TapLink() {
        std::vector<std::string> opened;
        Launch([&] {
            // Records the address and reports success, so no browser opens.
            DeviceProfile::Current().openUrl = [&](const std::string& url) { return opened.push_back(url), true; };
        });
        game->Tap("PrivacyPolicy");
        return opened;
    }
};

TEST_F(PrivacyLinkTest, OpensTheNoticeThatShipsWithTheGame) {
    const std::vector<std::string> opened = TapLink();
    ASSERT_EQ(opened.size(), 1);
    const std::string prefix = "file://";
    ASSERT_TRUE(opened[0].starts_with(prefix)) << opened[0];
    // Reads the file behind the link, which proves that it exists and names the files in which the
    // game keeps data.
    const std::string notice = ReadFile(opened[0].substr(prefix.size())).value_or("");
    EXPECT_THAT(notice, testing::AllOf(testing::HasSubstr("prefs.json"), testing::HasSubstr("analytics.jsonl"),
                                       testing::HasSubstr("services.json"), testing::HasSubstr("Nothing, unless")));
}

TEST_F(PrivacyLinkTest, OpensTheAddressThatTheServicesName) {
    // Must be written before TapLink, which launches the game.
    WriteFileAtomically(dataFolder.PathOf("services.json"), Json{{"privacyUrl", "https://example.org/p"}}.dump());
    EXPECT_THAT(TapLink(), testing::ElementsAre("https://example.org/p"));
}

TEST_F(ConsentTest, AServiceThatIsGoneIsAFailure) {
    LaunchWithService();
    // The game already holds the address, so its request now finds nobody listening.
    server.reset();
    Script("tap ConfirmAge\ntap Accept\ntap Ok\nwait 1");
    EXPECT_FALSE(WickGDPR::haveConsent());
    EXPECT_TRUE(game->CanTap("Accept"));
}

TEST_F(ConsentTest, AStoredRecordIsSentAgainOnlyWhileItDiffers) {
    // The stored DeviceId differs from this installation's, which triggers the sending.
    LaunchWithService(R"({"DeviceId":"another"})");
    AnswerWith({{"DeviceId", Device::InstallId()}});
    game->Tap("Next");
    // The request runs in the background; what the server received is checked once it is over.
    ASSERT_TRUE(game->WaitUntil([] { return !Http::IsBusy(); }));
    ASSERT_EQ(server->Received().size(), 1);
    // A repeated record goes out as action 2, a fresh answer as action 1.
    EXPECT_EQ(Json::parse(server->Received()[0].body)["Action"], 2);

    // The reply carried this installation's id, so nothing differs any more and no request starts.
    WickGDPR::UpdateConsent();
    EXPECT_FALSE(Http::IsBusy());
}

}  // namespace
}  // namespace orb
