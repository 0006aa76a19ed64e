/*
 * Fills the table of sprites from which the interface picks pictures by state, such as sound on or
 * off and a level locked or played. Most are ready-made icons and skins, while the images of
 * earned stars are drawn here as vector graphics. They use the star positions of ScrollLevels, so
 * stars drawn there and stars in the image coincide.
 */
#include "ui/sprite_manager.h"

#include <fmt/core.h>

#include "content/arena/shell/templates.h"
#include "content/kit/kit.h"
#include "content/kit/svg_drawing.h"
#include "ui/level_select/scroll_levels.h"

namespace orb {

using namespace kit;

namespace {

constexpr Tone kLockedCell = tone::Of(0xe9e6f7, 0xcbc6e6, 0xa39dc9, 0x5b5490);

/// Five stars, of which the first `earned` are lit.
Sprite PointsImage(int earned) {
    constexpr float kStarBox = 128;
    static constexpr std::string_view kStar =
        R"svg(<path d="M64 16L80 46L113 52L90 77L95 110L64 96L33 110L38 77L15 52L48 46Z" transform="translate({} {}) scale({})" {}/>)svg";
    SvgDrawing drawing(kPointsImageSize.x, kPointsImageSize.y);
    for (const Vector2& position : ScrollLevels::kPointPositions) {
        // Turns a position around the centre, with y up, into the top left corner of a star, with
        // y down. A star at 0, 0 gets 110 - 37 = 73 and 72 - 37 = 35.
        const Vector2 corner = kPointsImageSize / 2.0f + Vector2(position.x, -position.y) - kPointSize / 2;
        const auto add = [&](const std::string& look) {
            drawing.Add(fmt::format(kStar, corner.x, corner.y, kPointSize / kStarBox, look));
        };
        // Counts down with each star: for 2 earned the tests see 2, 1, 0, -1 and -2, so two stars
        // are lit.
        const Tone& shades = earned-- > 0 ? tone::kGold : tone::kNight;
        // Painted from back to front: the wide ink line first, then the narrower coloured one,
        // then the fill. Another order would bury the thinner line.
        add(SvgDrawing::Outline(color::kInk, 22));
        add(SvgDrawing::Outline(shades.base, 8));
        add(drawing.Paint(shades.light, shades.base));
    }
    return drawing.ToSprite();
}

}  // namespace

void BuildSpriteManager(SceneObject& root) {
    auto& sprites = root.Add<SpriteManager>();
    sprites.spriteSoundOn = icon::kSoundOn;
    sprites.spriteSoundOff = icon::kSoundOff;
    sprites.spriteMusicOn = icon::kMusicOn;
    sprites.spriteMusicOff = icon::kMusicOff;

    sprites.spriteArenaLocked = skin::Groove(tone::kRed);
    sprites.spriteArenaUnlocked = skin::Groove(tone::kNight);
    sprites.spriteLevelLocked = skin::Panel(kLockedCell);
    sprites.spriteLevelUnplayable = skin::Panel(tone::kQuiet);
    sprites.spriteLevelPlayed = skin::Button(tone::kBlue);
    sprites.spriteLevelFreePlay = skin::Button(tone::kGold);
    for (int points = 0; points < std::ssize(sprites.spritePoints); ++points)
        sprites.spritePoints[points] = PointsImage(points);
    // Copies the image without lit stars, so it has to follow the loop.
    sprites.spritePointsLocked = sprites.spritePoints[0];

    sprites.spriteIconPoint = icon::kStar;
    sprites.spriteIconLife = icon::kLife;
    sprites.spriteIconWildcard = icon::kWildcard;
    sprites.spriteGiftEnabled = icon::kGift;
    sprites.spriteGiftDisabled = icon::kClock;
}

}  // namespace orb
