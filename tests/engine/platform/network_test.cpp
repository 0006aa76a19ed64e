/*
 * Sends real HTTP requests to a loopback server and checks which addresses and files the device
 * agrees to open. The fixture is both the engine and the owner of the requests; Exchange sends one
 * and runs frames until its answer arrives. The tests for opening replace the device's openUrl
 * hook with one that records, so nothing is launched and the exact addresses can be compared.
 */
#include <optional>

#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

namespace orb {
namespace {

using namespace std::chrono_literals;

struct NetworkTest : testing::Test, TestEngine {
    void RunUntilIdle() {
        // Transfers take real time, so each round sleeps a millisecond before the frame that may
        // deliver an answer.
        for (; Http::IsBusy(); RunFrames()) SystemClock().Sleep(0.001);
    }
    HttpResponse Exchange(const HttpRequest& request) {
        std::optional<HttpResponse> response;
        // The callback writes to a local variable, which works because this method does not return
        // before all requests are done.
        Http::Send(request, this, [&](const HttpResponse& answer) { response = answer; });
        EXPECT_FALSE(response) << "The answer must come on a later frame";
        RunUntilIdle();
        // Throws if no answer came, which ends the test there instead of going on with an empty
        // response.
        return response.value();
    }

    LoopbackServer server;
};

TEST_F(NetworkTest, RequestsReachTheServerAndAnswersComeBack) {
    server.Answer("/settings", {.body = "{\"lives\": 5}"});
    server.Answer("/consent", {.status = 500, .body = "broken"});

    const HttpResponse got = Exchange({.url = server.Url("/settings")});
    EXPECT_TRUE(got.Succeeded());
    EXPECT_EQ(got.body, "{\"lives\": 5}");

    const HttpResponse posted =
        Exchange({.url = server.Url("/consent"), .method = HttpMethod::Post, .body = "{\"a\": \"é\"}"});
    // An error status from the server is still an answer, with its body passed on, unlike the
    // failures without a status tested below.
    EXPECT_EQ(posted.status, 500);
    EXPECT_EQ(posted.body, "broken");

    // The content type is empty for a GET, and a POST is sent as JSON without the request asking
    // for it. The accented letter must arrive byte for byte.
    const std::vector<LoopbackServer::Request> expected{{"GET", "/settings", "", ""},
                                                        {"POST", "/consent", "application/json", "{\"a\": \"é\"}"}};
    EXPECT_EQ(server.Received(), expected);
}

TEST_F(NetworkTest, EveryFailureIsAnAnswerWithAReason) {
    server.Answer("/slow", {.body = "late", .delay = 500ms});
    server.Answer("/large", {.body = std::string(2000, 'x')});
    // In turn: an answer slower than the timeout, one over the size limit, a port on this machine
    // with no test server, a scheme other than the web's, and an empty address.
    const HttpRequest cases[] = {
        {.url = server.Url("/slow"), .timeout = 50ms},
        {.url = server.Url("/large"), .maxResponseBytes = 1000},
        {.url = "http://127.0.0.1:1/"},
        {.url = "file:///etc/passwd"},
        {.url = ""},
    };
    for (const HttpRequest& request : cases) {
        SCOPED_TRACE(request.url);
        const HttpResponse response = Exchange(request);
        EXPECT_EQ(response.status, 0);
        // What had already arrived of the large answer must not be handed over as if it were
        // whole.
        EXPECT_EQ(response.body, "");
        EXPECT_NE(response.error, "");
    }
}

TEST_F(NetworkTest, OnlyALiveOwnerIsAnsweredAndItMayAskAgain) {
    int answers = 0;
    auto gone = std::make_unique<Tracked>();
    Http::Get(server.Url("/"), gone.get(), [](const HttpResponse&) { ADD_FAILURE() << "The owner is gone"; });
    // The owner dies before any frame has run, so its answer has nowhere to go.
    gone.reset();
    Http::Get(server.Url("/"), this, [&](const HttpResponse&) {
        // Asking from inside an answer has to keep Http busy, or RunUntilIdle would stop before
        // the second answer.
        Http::PostJson(server.Url("/"), "{}", this, [&](const HttpResponse&) { ++answers; });
    });
    RunUntilIdle();
    EXPECT_EQ(answers, 1);
    // The dead owner's request still reaches the server, and with the GET and the nested POST that
    // makes three.
    EXPECT_EQ(server.Received().size(), 3u);
}

TEST_F(NetworkTest, OnlyWebAndStoreAddressesAreOpened) {
    std::vector<std::string> opened;
    // The comma operator records the address and then reports success.
    DeviceProfile::Current().openUrl = [&](const std::string& url) { return opened.push_back(url), true; };
    for (const char* url : {"", "file:///etc/passwd", "--help", "/bin/sh", "https://a.example/ x", "http://a\nb"}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
    const std::vector<std::string> allowed{"https://a.example/privacy?x=1&y=2", "http://a.example",
                                           "market://details?id=a"};
    for (const std::string& url : allowed) Device::OpenUrl(url);
    // Equality also proves that no refused address reached the hook and that the allowed ones
    // passed unchanged and in order.
    EXPECT_EQ(opened, allowed);
}

TEST_F(NetworkTest, OnlyAFileThatIsThereIsOpenedAndItsPathStaysAPath) {
    std::vector<std::string> opened;
    DeviceProfile::Current().openUrl = [&](const std::string& url) { return opened.push_back(url), true; };
    const TemporaryFolder folder;
    const std::string notice = folder.PathOf("a notice;x.html");
    ASSERT_TRUE(WriteFileAtomically(notice, "<p>"));
    // A relative path is refused although a file of that name exists in the folder, and so are a
    // missing file and the folder itself.
    for (const std::string& path : {std::string("a notice;x.html"), folder.PathOf("missing.html"), folder.Path()}) {
        EXPECT_FALSE(Device::OpenFile(path)) << path;
    }
    // One message for each refusal.
    EXPECT_EQ(log.Take("it is no file of the game's"), 3);
    EXPECT_TRUE(Device::OpenFile(notice));
    ASSERT_EQ(opened.size(), 1);
    // The space and the semicolon are escaped, while the slashes stay as separators.
    EXPECT_EQ(opened[0], "file://" + folder.Path() + "/a%20notice%3Bx.html");
}

}  // namespace
}  // namespace orb
