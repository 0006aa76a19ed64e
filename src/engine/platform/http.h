#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/platform/http_message.h"

namespace orb {

/// Requests that run beside the frame loop. The HTTP library is not even started before the first one.
class Http {
public:
    /// `handler`, a member function of `owner` or any callable, is given the `HttpResponse` on the main thread
    /// on a later frame, whatever the outcome, unless `owner` is gone by then.
    template <class Owner, class Handler>
    static void Send(const HttpRequest& request, Owner* owner, Handler handler) {
        Start(request, owner->GetHandle(), BindHandler<const HttpResponse&>(owner, std::move(handler)));
    }

    template <class Owner, class Handler>
    static void Get(std::string url, Owner* owner, Handler handler) {
        Send({.url = std::move(url)}, owner, std::move(handler));
    }

    template <class Owner, class Handler>
    static void PostJson(std::string url, std::string json, Owner* owner, Handler handler) {
        Send({.url = std::move(url), .method = HttpMethod::Post, .body = std::move(json)}, owner, std::move(handler));
    }

    /// Whether a request is under way. The network keeps real time, so a simulated clock has to wait for it.
    static bool IsBusy();

private:
    static void Start(const HttpRequest& request, Handle owner, std::function<void(const HttpResponse&)> handler);
};

}  // namespace orb
