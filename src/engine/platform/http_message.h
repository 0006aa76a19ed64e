#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace orb {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    std::string url;  ///< http or https. Certificates are verified.
    HttpMethod method = HttpMethod::Get;
    std::string body;                                              ///< POST only; sent whole, never in chunks.
    std::string contentType = "application/json";                  ///< POST only.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);  ///< For the whole exchange, in wall-clock time.
    std::size_t maxResponseBytes = 4 * 1024 * 1024;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no complete answer came; `error` then says why.
    std::string body;
    std::string error;

    bool Succeeded() const { return status >= 200 && status < 300; }
};

}  // namespace orb
