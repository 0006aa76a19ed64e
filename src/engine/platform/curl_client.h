#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <curl/curl.h>

#include "engine/platform/http_message.h"

namespace orb {

/// Runs any number of requests side by side without ever blocking. Private to the platform layer.
class CurlClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    CurlClient();
    ~CurlClient();
    CurlClient(const CurlClient&) = delete;
    CurlClient& operator=(const CurlClient&) = delete;

    void Start(const HttpRequest& request, Completion completion);
    /// Moves the transfers along and gives, for each that ended, the call that delivers its response.
    std::vector<std::function<void()>> Poll();
    bool IsBusy() const { return !transfers_.empty(); }

private:
    class Transfer;

    CURLM* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace orb
