#pragma once

#include "engine/core/ref.h"

namespace orb {

class Button;
class GenericDialog;
class Graphic;
class Image;
class ScrollLevels;
class Text;

/// The objects of the arena layer's screens, as the content wires them to the shell. All must be set.
struct ShellParts {
    // The menu
    Ref<ScrollLevels> scrollLevels;
    Ref<Graphic> topLine, background;
    Ref<Button> buttonSound, buttonMusic;  ///< The first image under each shows its state.
    Ref<Button> buttonHelp;
    Ref<class ButtonNotifications> buttonNotifications;
    Ref<class DisplayAllPoints> displayAllPoints;
    Ref<class DisplayAllLives> displayAllLives;
    Ref<class DisplayAllWildcards> displayAllWildcards;

    // A run
    Ref<Button> buttonMenu, buttonPause, buttonReset;
    Ref<Text> labelCheckpoint;
    Ref<class DisplayGameTime> displayGameTime;
    Ref<class DisplayGameBestTime> displayGameBestTime;
    Ref<class DisplayGamePoints> displayGamePoints;
    Ref<class DisplayWildcardGame> displayWildcardGame;

    // What covers the screen
    Ref<Image> blackScreen, loadingImage;
    Ref<Graphic> dialogsTouchCatcher;
    Ref<Button> outsideCloserDialogs;  ///< Is kept right behind the top modal dialog.
    Ref<Button> outsideCloserInGame;   ///< Its image darkens the level behind a run's dialog.

    // Dialogs that are faded in over a run
    Ref<class DialogPause> dialogPause;
    Ref<class DialogFinish> dialogFinish;
    Ref<class DialogNoLives> dialogNoLives;
    Ref<class DialogNoLivesWildcard> dialogNoLivesWildcard;  ///< Modal, when in the menu.

    // Modal dialogs
    Ref<class DialogConsent> dialogConsent;
    Ref<class DialogConsentError> dialogConsentError;
    Ref<class DialogHelp> dialogHelp;
    Ref<class DialogCrossPromo> dialogCrossPromo;
    Ref<class DialogDataUpdated> dialogDataUpdated;
    Ref<class DialogRateOurApp> dialogRateOurApp;
    Ref<class DialogNotifications> dialogNotifications;
    Ref<class DialogLockedArena> dialogLockedArena;
    Ref<class DialogLockedLevel> dialogLockedLevel;
    Ref<class DialogPlayPoints> dialogPlayPoints;
    Ref<class DialogPlayRecord> dialogPlayRecord;
    Ref<class DialogPlayWildcardActivate> dialogPlayWildcardActivate;
    Ref<class DialogFinish5Points> dialogFinish5Points;
    Ref<class DialogLowLives> dialogLowLives;
    Ref<class DialogWildcardAwarded> dialogWildcardAwarded;
    Ref<GenericDialog> dialogNoWildcards, dialogGameAlreadyWildcard;
};

}  // namespace orb
