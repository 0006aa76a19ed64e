#include "content/meta/screens/screens.h"

namespace orb {

/// Declares a screen's builder and runs it, so that a new screen takes one file and one line.
#define BUILD(builder)     \
    ScreenBuilder builder; \
    builder(context)

// Within a layer, a screen lies in front of those listed before it.
void BuildScreens(const ScreenContext& context) {
    BUILD(BuildHud);
    BUILD(BuildMagnetTimer);
    BUILD(BuildSwipeHints);
    BUILD(BuildMenuNotices);

    // After a fall or a finish
    BUILD(BuildMagnetButton);
    BUILD(BuildRevival);
    BUILD(BuildRating);
    BUILD(BuildChestRoom);
    BUILD(BuildLevelComplete);
    BUILD(BuildBonusComplete);
    BUILD(BuildPinBall);

    // Prizes and races
    BUILD(BuildCollectionRoom);
    BUILD(BuildGiftMeter);
    BUILD(BuildGiftOpening);
    BUILD(BuildGiftBox);
    BUILD(BuildCardChoice);
    BUILD(BuildPrizeWheel);
    BUILD(BuildSlotMachine);
    BUILD(BuildRace);

    // Bonuses
    BUILD(BuildBattlePass);
    BUILD(BuildSeasonalEvent);
    BUILD(BuildDailyBonus);
    BUILD(BuildCoinBonus);

    // Shops
    BUILD(BuildBallShop);
    BUILD(BuildBallUpgrades);
    BUILD(BuildThemeShop);
    BUILD(BuildWorldView);
    BUILD(BuildSuggestion);
    BUILD(BuildDeveloperPanel);

    // What may open over any of those
    BUILD(BuildStore);
    BUILD(BuildRewardEffects);
    BUILD(BuildTicketUse);

    // The game's own panels
    BUILD(BuildSettings);
    BUILD(BuildPause);
    BUILD(BuildQuit);
    BUILD(BuildLoading);
}

}  // namespace orb
