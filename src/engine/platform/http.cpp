/*
 * Hands requests to a `CurlClient` made by the first one and, whenever `OnFrameBegin` runs,
 * delivers the responses of those that ended.
 */
#include "engine/platform/http.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/platform/curl_client.h"
#include "engine/scene/engine.h"

namespace orb {
namespace {

struct HttpSystem final : System {
    std::optional<CurlClient> client;

    bool IsBusy() const { return client && client->IsBusy(); }

    void OnFrameBegin() override {
        if (!IsBusy()) return;
        // `Poll` returns the calls in a list of their own, so a handler may start another request
        // meanwhile.
        for (const auto& deliver : client->Poll()) Guarded("HTTP response", deliver);
    }
};

}  // namespace

bool Http::IsBusy() {
    return Engine::Get<HttpSystem>().IsBusy();
}

void Http::Start(const HttpRequest& request, Handle owner, std::function<void(const HttpResponse&)> handler) {
    auto& client = Engine::Get<HttpSystem>().client;
    if (!client) client.emplace();
    client->Start(request, [owner, handler = std::move(handler)](const HttpResponse& response) {
        if (owner.IsAlive()) handler(response);
    });
}

}  // namespace orb
