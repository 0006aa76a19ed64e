/*
 * Calls the builders of the single screens, grouped by the layer of the canvas that they fill. The
 * order within a list is the order in which nodes join the layer, so it also decides what stands
 * in front.
 */
#include "content/arena/screens/screens.h"

#include "content/arena/screens/builders.h"

namespace orb {

// The list compiles only while its builders share one signature.
void BuildDisplays(UserInterface& ui, kit::Node layer) {
    for (const auto build : {BuildRunDisplays, BuildOffersButton, BuildCounters, BuildWildcardBubble}) build(ui, layer);
}

void BuildRunDialogs(UserInterface& ui, kit::Node layer) {
    for (const auto build : {BuildPauseDialog, BuildFinishDialog, BuildNoLivesDialog}) build(ui, layer);
}

// A dialog comes after those that it can be opened over.
void BuildModalDialogs(UserInterface& ui, kit::Node layer) {
    for (const auto build : {BuildPlayDialog, BuildRecordDialog, BuildLockedNotices, BuildWildcardOffer,
                             BuildLowLivesDialog, BuildOfferCentre, BuildHelpDialog, BuildMenuPrompts,
                             BuildWildcardNotices, BuildPrizeNotices, BuildConsentDialogs, BuildFlyingIcons}) {
        build(ui, layer);
    }
}

}  // namespace orb
