#pragma once

#include "engine/scene/component.h"

namespace orb {

/// While it runs, code that reads `Input` finds the player idle and only controls hear the pointer. Cover the screen
/// with a raycast target, and only the controls in front of that can be reached.
class ModalScreen final : public Component {
public:
    enum class GameTime { Runs, StandsStill };

    explicit ModalScreen(GameTime gameTime) : gameTime_(gameTime) {}

    /// The back key, which only the latest modal screen hears.
    Event<> onBack;

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    static inline std::vector<const ModalScreen*> running_;

    const GameTime gameTime_;
    int enabledInFrame_ = 0;
};

}  // namespace orb
