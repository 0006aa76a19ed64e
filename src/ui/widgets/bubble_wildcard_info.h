#pragma once

#include "ui/dialogs/shell_dialog.h"

namespace orb {

/// Explains wildcards, until the next touch anywhere.
class BubbleWildcardInfo final : public ShellDialog {
public:
    void Open() { FadeIn(true, kFadeInSeconds); }

private:
    void OnOpen() override { StartRoutine(ListenSoon()); }
    void OnClose() override;
    Routine ListenSoon();
};

}  // namespace orb
