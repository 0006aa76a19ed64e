/*
 * Gives compile-time names to the drawings of the interface, grouped by use. A constant holds
 * nothing but a path, and a sprite is made from it at the moment it is passed where one is wanted.
 * Being `inline constexpr`, the constants can be included from many source files and need no
 * set-up at start.
 */
#pragma once

#include "engine/ui/sprite.h"

namespace orb::kit {

/// Names a drawing under assets/art, and stands wherever a `Sprite` is wanted.
struct Art {
    // A path without its extension, as in "icons/coin". The characters are not owned, so they must
    // outlive the `Art`, as a string literal does. The compiler does not check that a drawing of
    // that name exists.
    const char* name;

    // Implicit, so that `icon::kCoin` can be passed straight to a builder. Each conversion
    // constructs a new `Sprite`. C++ allows one such step in a row, so a parameter that is itself
    // converted from a `Sprite` needs `Sprite(...)` spelled out.
    operator Sprite() const { return Sprite(name); }
};

/// The scene "Gallery" shows them all.
namespace icon {

// What the player collects
inline constexpr Art kCoin{"icons/coin"};
inline constexpr Art kCoinPile{"icons/coin_pile"};
inline constexpr Art kKey{"icons/key"};
// Full and empty are separate drawings, here as for lives and stars, so a change of state means
// setting another sprite.
inline constexpr Art kKeyEmpty{"icons/key_empty"};
inline constexpr Art kTicket{"icons/ticket"};
inline constexpr Art kMagnet{"icons/magnet"};
inline constexpr Art kLife{"icons/life"};
inline constexpr Art kLifeEmpty{"icons/life_empty"};
inline constexpr Art kStar{"icons/star"};
inline constexpr Art kStarEmpty{"icons/star_empty"};
inline constexpr Art kWildcard{"icons/wildcard"};
inline constexpr Art kPoints{"icons/points"};

// Places and prizes
inline constexpr Art kCrown{"icons/crown"};
inline constexpr Art kTrophy{"icons/trophy"};
inline constexpr Art kView{"icons/view"};
inline constexpr Art kRaceFlag{"icons/race_flag"};
inline constexpr Art kClock{"icons/clock"};
inline constexpr Art kCalendar{"icons/calendar"};
inline constexpr Art kGift{"icons/gift"};
inline constexpr Art kChest{"icons/chest"};
inline constexpr Art kChestOpen{"icons/chest_open"};
inline constexpr Art kPiggyBank{"icons/piggy_bank"};
inline constexpr Art kPrizeWheel{"icons/prize_wheel"};
inline constexpr Art kSlotMachine{"icons/slot_machine"};
inline constexpr Art kCards{"icons/cards"};
inline constexpr Art kShop{"icons/shop"};
inline constexpr Art kBall{"icons/ball"};
inline constexpr Art kTrail{"icons/trail"};
inline constexpr Art kSky{"icons/sky"};
inline constexpr Art kRoad{"icons/road"};
inline constexpr Art kUpgrade{"icons/upgrade"};
inline constexpr Art kPass{"icons/pass"};
inline constexpr Art kPumpkin{"icons/pumpkin"};

// Marks
inline constexpr Art kAd{"icons/ad"};
inline constexpr Art kLock{"icons/lock"};
// `ItemCell` uses this one for its owned and claimed marks; `kCheck` below is the white sign for
// buttons.
inline constexpr Art kTick{"icons/tick"};
inline constexpr Art kHand{"icons/hand"};
inline constexpr Art kInfinity{"icons/infinity"};

// White signs, for buttons of any tone
inline constexpr Art kCheck{"icons/check"};
inline constexpr Art kClose{"icons/close"};
inline constexpr Art kBack{"icons/back"};
inline constexpr Art kArrowLeft{"icons/arrow_left"};
inline constexpr Art kArrowRight{"icons/arrow_right"};
inline constexpr Art kArrowUp{"icons/arrow_up"};
inline constexpr Art kArrowDown{"icons/arrow_down"};
inline constexpr Art kPlay{"icons/play"};
inline constexpr Art kPause{"icons/pause"};
inline constexpr Art kRestart{"icons/restart"};
inline constexpr Art kHome{"icons/home"};
inline constexpr Art kSkip{"icons/skip"};
inline constexpr Art kSettings{"icons/settings"};
// Sound and music have a drawing for each state, while `kVibration` has a single one. Setting the
// matching sprite is up to the caller: a `Toggle` changes only its own skin and words.
inline constexpr Art kSoundOn{"icons/sound_on"};
inline constexpr Art kSoundOff{"icons/sound_off"};
inline constexpr Art kMusicOn{"icons/music_on"};
inline constexpr Art kMusicOff{"icons/music_off"};
inline constexpr Art kVibration{"icons/vibration"};
inline constexpr Art kHelp{"icons/help"};
inline constexpr Art kShare{"icons/share"};
inline constexpr Art kPlus{"icons/plus"};
inline constexpr Art kPower{"icons/power"};

}  // namespace icon
}  // namespace orb::kit
