#pragma once

#include "ui/dialogs/shell_dialog.h"

namespace orb {

class Button;
class Text;

/// Shown over a run that the shell has paused. A tap outside it resumes.
class DialogPause final : public ShellDialog {
public:
    Ref<Text> title;
    Ref<Button> buttonMenu, buttonPlay, buttonPlayWildcard, buttonRestart, buttonSound, buttonMusic;

    /// Resumes the run.
    void CloseDialog();
    void OnButtonPlay();
    void OnButtonQuit();
    void OnButtonRestart();
    void OnButtonPlayWildcard();

private:
    void OnOpen() override;
    void OnClose() override;
};

}  // namespace orb
