#pragma once

#include "engine/scene/scene_object.h"

namespace orb {

class Animator;
class Text;

/// Shows or hides a piece of the screen that a scene need not have.
inline void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
inline bool IsShown(const Ref<SceneObject>& object) {
    return object && object->IsActiveInHierarchy();
}
/// Shows an animation's object and plays it from its start.
void Replay(Animator& animation);

class PanelPause final : public Component {
public:
    void ShowPopup();
    /// Also lets time run again.
    void ClosePopup();
};

class PopupSetting final : public Component {
public:
    void Close() { Object().SetActive(false); }
    void OnClickPolicyButton();
};

/// Shows the seasonal snow if the remote configuration asks for it.
class UI_Snow final : public Component {
public:
    Ref<SceneObject> ui_now;

    void OnCreate() override;
};

/// Plays an animation whenever it is shown.
class AnimPopup final : public Component {
public:
    Ref<Animator> Anim;

    void OnEnable() override;
};

/// A pop text, which its own animation hides.
class Active_obj final : public Component {
public:
    Ref<Text> txt;
    bool iscoin = false;  ///< It shows what a coin is worth.

    void Active_false() { Object().SetActive(false); }

    void OnEnable() override;
};

}  // namespace orb
