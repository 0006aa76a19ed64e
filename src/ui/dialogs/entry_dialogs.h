#pragma once

#include <vector>

#include "ui/dialogs/shell_dialog.h"

/// What a tap on a level opens. The shell writes the number before it opens one.
namespace orb {

class Button;
class Image;
class Text;

/// A level with points still to win: its record, the time for the next point, and the two ways to play it.
class DialogPlayPoints final : public ShellDialog {
public:
    int levelNumber = 0;
    Ref<Text> titleLabel;
    std::vector<Ref<Image>> titlePoints;
    Ref<Text> currentTimeMinSec, currentTimeHundreds;
    Ref<Text> nextTimeLabel;  ///< The number of the next point.
    Ref<Text> nextTimeMinSec, nextTimeHundreds;
    Ref<Text> nextTimeMinSecDif, nextTimeHundredsDif;
    Ref<Button> buttonPlay, buttonPlayWildcard;

    void OnButtonPlay();
    void OnButtonPlayWildcard();

private:
    void OnOpen() override;
    void ShowRecord(float record, float nextLimit);
};

/// A level with all its points, on which a record attempt is free.
class DialogPlayRecord final : public ShellDialog {
public:
    int levelNumber = 0;
    Ref<Text> titleLabel;
    Ref<Text> currentTimeMinSec, currentTimeHundreds;
    Ref<Text> textQuantityRecordReward;

    void OnButtonPlay();

private:
    void OnOpen() override;
};

/// Asks before a wildcard is spent on a level.
class DialogPlayWildcardActivate final : public ShellDialog {
public:
    int levelNumber = 0;

    void OnButtonYes();
};

class DialogLockedLevel final : public ShellDialog {
public:
    int levelNumber = 0;
};

class DialogLockedArena final : public ShellDialog {
public:
    int arenaNumber = 0;
    Ref<Text> textPointsNeeded;
};

}  // namespace orb
