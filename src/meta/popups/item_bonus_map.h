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

    void ClickBtn();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Grant();

    int coinbonus = 0;
};

}  // namespace orb
