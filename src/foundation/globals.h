#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace orb {

/// Which screen the arena layer is on.
enum class AppState { unknown = -1, init = 0, loading = 1, menu = 11, game = 21 };

enum class AppBackgroundReason { Unknown, Ad, RewardedAd, Twitter, Facebook, SocialOther };

/// The few values that the whole app shares.
class Globals {
public:
    static constexpr int targetFramerate = 60;
    /// The economy notices an update by comparing this with the version it stored.
    static constexpr std::string_view applicationVersion = "0.0.1";
    /// Of the arena layer, which has six levels to an arena.
    static constexpr int levelsCount = 54;
    static constexpr int arenaCount = 9;
    /// Behind the lives display while a wildcard is in play.
    static constexpr Color colorWildcard = Color::Hex(0x83dca2);

    static inline AppState appState = AppState::unknown;
    /// True until the arena layer's loader has ended its first pass.
    static inline bool initialResourceLoading = true;
    static inline AppBackgroundReason appBackgroundReason = AppBackgroundReason::Unknown;

    /// Dialogs and displays that are shown or hidden this early are only being set up, and do not react.
    static bool IsStartingUp() { return appState == AppState::unknown || appState == AppState::init; }
};

}  // namespace orb
