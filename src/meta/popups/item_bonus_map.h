#pragma once

#include "engine/scene/component.h"

namespace orb {

class Text;

/// An offer that stands on a map. While the ball is in its zone a button floats over it, which gives it for an ad.
class ItemBonusMaP final : public Component {
public:
    enum class Kind { Coins, SlotMachine, Card };

    Kind id_item = Kind::Coins;
    Ref<SceneObject> canvas;
    Ref<Text> txt;
    /// What hangs over the road: the prize, with `canvas` under it. It goes once the ball has rolled on under it.
    Ref<SceneObject> sign;

    void ClickBtn();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Grant();
    /// Whether the sign stands between the eye and the ball, where it would hide the ball.
    bool IsBehindBall() const;

    int coinbonus = 0;
};

}  // namespace orb
