#include "engine/platform/quit_signals.h"

#include <csignal>

#include <unistd.h>

#include "engine/scene/engine.h"

namespace orb {
namespace {

/// Long enough for any save; a loop that is stuck somewhere no frame returns from gets no longer.
constexpr unsigned kSecondsToQuit = 5;

volatile std::sig_atomic_t signalled = 0;

struct QuitSignals final : System {
    QuitSignals() {
        struct sigaction action = {};
        action.sa_handler = [](int) {
            signalled = 1;
            ::alarm(kSecondsToQuit);
        };
        action.sa_flags = SA_RESETHAND;
        for (const int signal : {SIGINT, SIGTERM}) ::sigaction(signal, &action, nullptr);
    }

    void OnInput() override {
        if (signalled) Engine::Current().RequestQuit();
    }
};

}  // namespace

bool WasQuitSignalled() {
    return signalled;
}

void QuitOnSignals() {
    Engine::Get<QuitSignals>();
}

}  // namespace orb
