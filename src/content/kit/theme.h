#pragma once

#include "engine/ui/text/text_style.h"

/// The look of every screen: palette, type scale, spacing and radii. Lengths are canvas units.
namespace orb::kit {

/// One hue in the four shades that give a shape its depth.
struct Tone {
    Color light;  ///< The top of a face.
    Color base;   ///< The bottom of a face.
    Color dark;   ///< The lip under it.
    Color ink;    ///< The outline of the shape, and of letters on it.
};

namespace tone {

constexpr Tone Of(uint32_t light, uint32_t base, uint32_t dark, uint32_t ink) {
    return {Color::Hex(light), Color::Hex(base), Color::Hex(dark), Color::Hex(ink)};
}

inline constexpr Tone kGreen = Of(0xa6f542, 0x3fc723, 0x23921f, 0x14561c);   ///< The main action; owned.
inline constexpr Tone kBlue = Of(0x62d8ff, 0x2290f7, 0x1a5fd0, 0x15307f);    ///< Other actions.
inline constexpr Tone kGold = Of(0xffe95c, 0xffb019, 0xe07a0c, 0x7a3606);    ///< Prices and prizes.
inline constexpr Tone kOrange = Of(0xffbe4a, 0xff7a1c, 0xd24e12, 0x73240a);  ///< Offers and events.
inline constexpr Tone kRed = Of(0xff8a7a, 0xf53b4e, 0xbb1f43, 0x680f2c);     ///< Closing and warning.
inline constexpr Tone kPink = Of(0xff8fc8, 0xf7449c, 0xbf2380, 0x661150);
inline constexpr Tone kPurple = Of(0xbd8bff, 0x8548f2, 0x5c2cc4, 0x2f1678);
inline constexpr Tone kTeal = Of(0x6bf5d8, 0x14c4b8, 0x0c8e98, 0x0a4a5e);
inline constexpr Tone kQuiet = Of(0xcfcafa, 0xa39ce8, 0x7a70c8, 0x41388a);  ///< Declining; not chosen.
inline constexpr Tone kCream = Of(0xfffdf5, 0xffeecb, 0xeec994, 0xa9713f);  ///< Paper.
inline constexpr Tone kNight = Of(0x5347b8, 0x372c8c, 0x271e6b, 0x1b1448);

}  // namespace tone

namespace color {

inline constexpr Color kInk = Color::Hex(0x2a1b5e);  ///< Outlines of icons and of free-standing letters.
inline constexpr Color kBody = Color::Hex(0x54388a);
inline constexpr Color kMuted = Color::Hex(0x8a6fa8);
inline constexpr Color kGold = Color::Hex(0xffdf3d);
inline constexpr Color kGood = Color::Hex(0x9cf546);
inline constexpr Color kBad = Color::Hex(0xff6a6a);
inline constexpr Color kDim = Color::Hex(0x150a4d, 0.84f);      ///< Behind a popup.
inline constexpr Color kGlass = Color::Hex(0x241680, 0.74f);    ///< A plate over the world or a backdrop.
inline constexpr Color kRecess = Color::Hex(0xd9a566, 0.3f);    ///< A plate on paper.
inline constexpr Color kSunlight = Color::Hex(0xffd23d, 0.9f);  ///< Rays and glows.

}  // namespace color

/// A step of the type scale.
struct Type {
    float size;
    Color color = kWhite;
    bool outlined = true;  ///< Outlined letters can stand on anything.
    bool evenDigits = false;

    constexpr Type Colored(const Color& other) const { return {size, other, outlined, evenDigits}; }
    constexpr Type Sized(float other) const { return {other, color, outlined, evenDigits}; }
};

namespace type {

inline constexpr Type kHeadline{112, color::kGold};
inline constexpr Type kTitle{78};
inline constexpr Type kHeading{60};
inline constexpr Type kLabel{46};
inline constexpr Type kSmall{35};
inline constexpr Type kNumber{.size = 60, .evenDigits = true};  ///< Timers, and counts that run.
inline constexpr Type kBody{44, color::kBody, false};           ///< Sentences on paper.
inline constexpr Type kNote{34, color::kMuted, false};          ///< Small print on paper.

inline constexpr float kOutlineWidth = 0.1f;  ///< In ems, as is the drop.
inline constexpr float kShadowDrop = 0.075f;
inline constexpr float kSmallestShare = 0.45f;  ///< How far a text shrinks to fit its rect.

}  // namespace type

namespace space {

inline constexpr float kTight = 12;
inline constexpr float kGap = 28;     ///< Between neighbours.
inline constexpr float kMargin = 40;  ///< From the edge of the screen.
inline constexpr float kWide = 64;

}  // namespace space

namespace radius {

inline constexpr float kPlate = 32;
inline constexpr float kPanel = 44;
inline constexpr float kButton = 54;
inline constexpr float kCard = 72;

}  // namespace radius

/// The sorting orders of canvases, back to front.
namespace order {

inline constexpr int kHud = 0;
inline constexpr int kMenu = 10;
inline constexpr int kPage = 20;
inline constexpr int kPopup = 30;
inline constexpr int kTopBar = 40;  ///< Counters that stay in view over popups.
inline constexpr int kEffects = 50;
inline constexpr int kLoading = 60;
inline constexpr int kSystem = 70;  ///< Consent and ads.
inline constexpr int kToast = 80;

}  // namespace order
}  // namespace orb::kit
