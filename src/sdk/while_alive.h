#pragma once

#include <utility>

#include "engine/core/ref.h"

namespace orb {

/// A callback to hand to a provider that may outlive `owner`: it does nothing once the owner is gone.
template <class Handler>
auto WhileAlive(const Tracked* owner, Handler handler) {
    return [handle = owner->GetHandle(), handler = std::move(handler)](auto&&... args) {
        if (handle.IsAlive()) handler(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace orb
