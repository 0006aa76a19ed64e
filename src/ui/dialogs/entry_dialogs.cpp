/*
 * Leads from a tapped level to a started run. Each dialog carries the level number, and whoever
 * opens the next one must write it there first, because the start button passes it on to
 * EnterLevel.
 */
#include "ui/dialogs/entry_dialogs.h"

#include "economy/economy.h"
#include "engine/ui/text.h"
#include "foundation/sound/audio.h"
#include "ui/dialogs/lives_dialogs.h"
#include "ui/user_interface.h"
#include "ui/widgets/readouts.h"

namespace orb {

void DialogPlayPoints::OnOpen() {
    const auto& level = *Economy::GetLevelData(levelNumber);
    // The points already won index the time for the next one: with 1 point the limit is entry 1
    // and the label says 2. at() throws if no further limit exists.
    const float nextLimit = Economy::GetPointTimesForLevel(levelNumber).at(level.currentPoints);
    titleLabel->text = LevelTitle(levelNumber);
    ShowPoints(titlePoints, level.currentPoints);
    nextTimeLabel->text = std::to_string(level.currentPoints + 1);
    ShowSplitTime(*nextTimeMinSec, *nextTimeHundreds, nextLimit);
    ShowRecord(level.record, nextLimit);
}

// A record of 0 stands for none: dashes replace the time and the difference is hidden.
void DialogPlayPoints::ShowRecord(float record, float nextLimit) {
    SetSplitTimeActive(*nextTimeMinSecDif, *nextTimeHundredsDif, record != 0);
    if (record == 0) {
        currentTimeMinSec->text = "- - : - -";
        currentTimeHundreds->text.clear();
        return;
    }
    ShowSplitTime(*currentTimeMinSec, *currentTimeHundreds, record);
    // The minus comes from the prefix, not the number: a record of 32.5 against a limit of 30
    // shows 2.5 behind "-".
    ShowSplitTime(*nextTimeMinSecDif, *nextTimeHundredsDif, std::abs(record - nextLimit), "-");
}

void DialogPlayPoints::OnButtonPlay() {
    Audio::PlaySoundButton();
    if (Economy::lives() != 0) return EnterLevel(levelNumber, GameMode::Normal);

    UserInterface& shell = Shell();
    // Without lives this dialog makes way for its successor, so the two do not stack up.
    shell.CloseModalDialog(true);
    if (Economy::wildcards() > 0) {
        shell.dialogNoLivesWildcard->levelNumber = levelNumber;
        shell.OpenModalDialog(*shell.dialogNoLivesWildcard, false);
    } else {
        shell.OpenModalDialog(*shell.dialogLowLives, false);
    }
}

void DialogPlayPoints::OnButtonPlayWildcard() {
    Audio::PlaySoundButton();
    UserInterface& shell = Shell();
    if (Economy::wildcards() < 1) return shell.OpenModalDialog(*shell.dialogNoWildcards, true);

    // EnterLevel closes just one dialog, so this one has to go before the question opens. The
    // refusal above opens over it and leaves it there.
    shell.CloseModalDialog(true);
    shell.dialogPlayWildcardActivate->levelNumber = levelNumber;
    shell.OpenModalDialog(*shell.dialogPlayWildcardActivate, true);
}

void DialogPlayRecord::OnOpen() {
    titleLabel->text = LevelTitle(levelNumber);
    textQuantityRecordReward->text = GainText(Economy::livesForRecord());
    ShowSplitTime(*currentTimeMinSec, *currentTimeHundreds, Economy::GetLevelData(levelNumber)->record);
}

void DialogPlayRecord::OnButtonPlay() {
    Audio::PlaySoundButton();
    // Wildcard mode without ConsumeWildcard is what makes the attempt free.
    EnterLevel(levelNumber, GameMode::NormalWildcard);
}

void DialogPlayWildcardActivate::OnButtonYes() {
    Audio::PlaySoundButton();
    Economy::ConsumeWildcard();
    EnterLevel(levelNumber, GameMode::NormalWildcard);
}

}  // namespace orb
