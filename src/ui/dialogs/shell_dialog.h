#pragma once

#include "play/run/game_state.h"
#include "ui/generic_dialog.h"

namespace orb {

class UserInterface;

/// A dialog that fills itself each time it opens. It does not react to being shown and hidden during start-up.
class ShellDialog : public GenericDialog {
public:
    void OnEnable() final;
    void OnDisable() final;

protected:
    static constexpr float kFadeInSeconds = 0.08f;
    static constexpr float kFadeOutSeconds = 0.05f;
    static constexpr float kDarkenAlpha = 0.5f;

    virtual void OnOpen() {}
    virtual void OnClose() {}
    /// Whether opening raises `DialogEnabledEvent`, on which the text anchors align again.
    virtual bool AnnouncesOpening() const { return true; }

    static UserInterface& Shell();
    /// For a dialog that is not on the modal stack.
    void FadeAway() { FadeOut(true, kFadeOutSeconds); }

    /// Darkens the screen behind the loading indicator while a share or a video is under way.
    static void ShowWaiting();
    static void HideWaiting();
    /// Closes the top dialog, and starts the level from the menu.
    static void EnterLevel(int levelNumber, GameMode mode);
    /// Spends a wildcard, after which the run in play costs no more lives.
    static void MakeRunWildcardGame();
};

}  // namespace orb
