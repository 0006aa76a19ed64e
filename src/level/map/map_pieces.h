#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace orb {

/// One of the solid zones that end a bonus map. The first that the ball touches sets the multiplier.
class Bonus_Map final : public Component {
public:
    int id = 1;  ///< The multiplier.

    void Action();

    void OnContactBegin(const Collision& collision) override;
};

/// A stack of boxes, its direct children, that stands firm until the ball enters its trigger.
class Box_map final : public Component {
public:
    void OnFirstFrame() override { SetHeld(true); }
    void OnTriggerEnter(Collider& other) override;

private:
    void SetHeld(bool held);
};

/// A trigger that takes the ball into another sky, and back when it passes again.
class PorTaLV final : public Component {
public:
    bool isIn = false;
    MaterialPtr m_Portal;
    std::shared_ptr<Texture> map1;  ///< What its surface shows from outside,
    std::shared_ptr<Texture> map2;  ///< and from inside.

    void LoadPortal();

    void OnFirstFrame() override { m_Portal->SetTexture("_Tex", map1); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace orb
