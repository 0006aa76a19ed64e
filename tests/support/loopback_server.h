#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace orb {

/// A real HTTP server on a free port of 127.0.0.1, for as long as the object lives. Unknown paths give 404.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
    };
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;

        bool operator==(const Request&) const = default;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Sets what GET and POST of `path` give from now on.
    void Answer(const std::string& path, Reply reply);
    std::string Url(const std::string& path = {}) const;
    std::vector<Request> Received() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace orb
