#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace orb {

/// When the arena layer may ask for a rating: at most every two days, until the player rates or declines for good.
class AskForRating {
public:
    static constexpr std::string_view askForRatingKeyLastShown = "AskForRatingLastShown";
    static constexpr std::string_view askForRatingKeyDidRate = "AskForRatingDidRate";
    static constexpr std::string_view askForRatingKeyDontAksMeAgain = "AskForRatingDontAksMeAgain";

    static bool CanAskForRating();

    // What the dialog reports
    static void DidShowDialogNow();
    /// Opens the store page. Without a network it does nothing, so the player is asked again later.
    static void RateApp();
    static void SetDontAksMeAgain();

    /// A year ago when no readable date is stored.
    static DateTime GetLastShown();
    static bool DidShowBefore();
    static bool DidRate();
    static bool DontAskMeAgain();
    static std::string getRateURL();
};

}  // namespace orb
