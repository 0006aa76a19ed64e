/*
 * Declares the functions that build the arena's screens, with one signature, so that a caller can
 * run them alike.
 */
#pragma once

#include "content/kit/node.h"

/// One builder for each file of this folder.
namespace orb {

class UserInterface;

using ArenaScreenBuilder = void(UserInterface& ui, kit::Node layer);

ArenaScreenBuilder BuildCounters, BuildFlyingIcons, BuildOffersButton, BuildRunDisplays, BuildWildcardBubble;
ArenaScreenBuilder BuildPauseDialog, BuildFinishDialog, BuildNoLivesDialog, BuildWildcardOffer;
ArenaScreenBuilder BuildPlayDialog, BuildRecordDialog, BuildLockedNotices, BuildWildcardNotices, BuildLowLivesDialog;
ArenaScreenBuilder BuildPrizeNotices, BuildOfferCentre, BuildHelpDialog, BuildConsentDialogs, BuildMenuPrompts;

}  // namespace orb
