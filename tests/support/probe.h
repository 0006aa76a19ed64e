/*
 * Turns each engine hook into a call of one listener, so that a test can record the order in which
 * hooks arrive.
 */
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace orb {

/// Reports each hook that it gets, by name.
class Probe final : public Component {
public:
    using Listener = std::function<void(Probe&, std::string_view hook)>;
    // The listener must not be empty, as calling an empty std::function throws.
    explicit Probe(Listener listener) : listener_(std::move(listener)) {}

    void OnCreate() override { Report("create"); }
    void OnEnable() override { Report("enable"); }
    void OnFirstFrame() override { Report("first"); }
    void OnStep() override { Report("step"); }
    void OnFrame() override { Report("frame"); }
    void OnAfterFrame() override { Report("after"); }
    void OnDisable() override { Report("disable"); }
    void OnDestroy() override { Report("destroy"); }
    // The flag is dropped here and in OnBackground, so a listener cannot tell gaining from losing.
    void OnFocus(bool) override { Report("focus"); }
    void OnBackground(bool) override { Report("background"); }
    void OnQuit() override { Report("quit"); }
    void OnEditFrame() override { Report("edit"); }

    void Report(std::string_view what) { listener_(*this, what); }

private:
    Listener listener_;
};

}  // namespace orb
