#pragma once

#include <utility>

#include "engine/assets/assets.h"
#include "engine/scene/engine.h"

namespace orb {

/// An asset by address, loaded on request. Copies made after a load began share that load.
template <class T>
class AssetReference {
public:
    /// Gets null when the load failed.
    using Completion = std::function<void(const std::shared_ptr<T>&)>;

    AssetReference() = default;
    explicit AssetReference(std::string address) : address_(std::move(address)) {}

    const std::string& Address() const { return address_; }

    /// Starts the load unless it was started before. Either way `done` runs on a later frame, provided that its
    /// owner lives and the load was not released meanwhile.
    void Load(const Tracked* owner, Completion done = {}) {
        if (!IsValid()) state_ = std::make_shared<State>();
        Engine::Post(state_.get(), [state = state_, address = address_, owner = owner->GetHandle(), done] {
            if (state->released) return;
            if (!std::exchange(state->done, true)) state->asset = Assets::Load<T>(address);
            if (done && owner.IsAlive()) done(std::shared_ptr(state->asset));
        });
    }

    /// A load was started and not released.
    bool IsValid() const { return state_ && !state_->released; }
    bool IsDone() const { return IsValid() && state_->done; }
    /// Null until the load is done.
    std::shared_ptr<T> Asset() const { return state_ ? state_->asset : nullptr; }

    /// Ends the load. What was made from the asset, or still holds it, is not harmed.
    void Release() {
        if (!IsValid()) return;
        state_->released = true;
        state_->asset.reset();
        Assets::Release(address_);
    }

private:
    struct State : Tracked {
        std::shared_ptr<T> asset;
        bool done = false;
        bool released = false;
    };

    std::string address_;
    std::shared_ptr<State> state_;
};

}  // namespace orb
