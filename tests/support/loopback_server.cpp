/*
 * Serves canned replies from a thread of its own and records each request. The server thread and
 * the test meet in State, whose mutex guards the replies and the recorded requests.
 */
#include "support/loopback_server.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>

namespace orb {
namespace {

constexpr const char* kHost = "127.0.0.1";

}  // namespace

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<Request> received;

    Reply Record(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        received.push_back({request.method, request.path, request.get_header_value("Content-Type"), request.body});
        // The path is looked up per request, so a later Answer replaces an earlier one.
        return replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
    }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    // A proxy set for the machine could not reach this server.
    ::setenv("no_proxy", kHost, /*overwrite=*/1);

    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        // Record returns a copy and releases the lock, so a delayed reply does not block Answer or
        // Received while it sleeps.
        const Reply reply = state_->Record(request);
        std::this_thread::sleep_for(reply.delay);
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    };
    // Stopping waits for open connections, so none is kept alive.
    state_->server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known by the time Url can be called.
    state_->port = state_->server.bind_to_any_port(kHost);
    if (state_->port < 0) throw std::runtime_error("Cannot listen on the loopback interface");
    // listen_after_bind blocks until the server is stopped, hence the thread.
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Stopping first lets the thread's function return; join would otherwise wait forever. Both
    // must precede the release of the state that the thread uses.
    state_->server.stop();
    state_->thread.join();
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string("http://") + kHost + ':' + std::to_string(state_->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Received() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->received;
}

}  // namespace orb
