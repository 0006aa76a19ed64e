#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

// Components that remove their whole object when a condition holds.

namespace orb {

/// Once it has dropped from where it was when its level had loaded.
class DestroyOnFall final : public Component {
public:
    float fallDistance = 50;

    void OnAfterFrame() override;

private:
    std::optional<float> initialHeight;
};

/// As play begins. It stays for as long as it is in an edit scene.
class DestroyIfPlay : public Component {
public:
    void OnCreate() override { Object().Destroy(); }
};

/// The game never plays inside an editor, so this acts as `DestroyIfPlay` does.
class DestroyIfDevice final : public DestroyIfPlay {};

/// As soon as it is empty, in an edit scene too.
class DestroyIfNoChildren final : public Component {
public:
    void OnFrame() override;
    void OnEditFrame() override { OnFrame(); }
};

}  // namespace orb
