#pragma once

#include <string>

#include "engine/scene/component.h"

// Small components that decide whether their object takes part in a running game.

namespace orb {

/// Marks a helper object of authoring, which is gone within the first frame of play.
class EditorTemporary final : public Component {
public:
    /// Stays until the frame hooks, so that every first-frame hook can still read it.
    bool lateDestroy = false;

    void DestroyIfNotEditor();

    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Keeps its object across scene loads, and drops the copy that a later load brings.
class Indestructible final : public Component {
public:
    /// Added to the name of the object that stays.
    std::string suffix = "_INDESTRUCTIBLE_";

    void OnFirstFrame() override;
};

/// Destroys its object when another already has that name.
class OnlyOne final : public Component {
public:
    void OnCreate() override;
};

/// Switches its object off as play begins.
class HideInGame final : public Component {
public:
    void OnCreate() override;
};

}  // namespace orb
