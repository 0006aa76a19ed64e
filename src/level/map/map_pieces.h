#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace orb {

class MeshRenderer;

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

/// A trigger that takes the ball into another sky, and back when it passes again. A ball that comes back to where
/// it last spawned finds the portal and the sky as they were there.
class PorTaLV final : public Component {
public:
    bool isIn = false;
    MaterialPtr m_Portal;
    std::shared_ptr<Texture> map1;  ///< What its surface shows from outside,
    std::shared_ptr<Texture> map2;  ///< and from inside.
    /// Its surface, which is left out while the ball is through it and the eye not yet: it washed out the picture.
    Ref<MeshRenderer> face;

    void LoadPortal();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void RememberSpawn();
    void OnStateChanged();

    bool isInAtSpawn = false;
    int skyAtSpawn = -1;
};

}  // namespace orb
