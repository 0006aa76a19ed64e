/*
 * Builds the page of one arena in the level menu: a card with a picture, a curved title, a badge
 * for stars and a grid of level cells. The page is the same for all arenas. Its pictures and texts
 * are mostly created empty, and the ArenaLevel component gets a table of looks with which to dress
 * it.
 */
#include "content/arena/shell/templates.h"
#include "content/kit/kit.h"
#include "ui/fitting/curve_effect.h"
#include "ui/level_select/arena.h"

namespace orb {

using namespace kit;

namespace {

constexpr Vector2 kPageSize{1760, 1100};
constexpr Vector2 kCardSize{1660, 930};
constexpr float kCardLine = -20;
constexpr float kPictureColumn = -505;
constexpr Vector2 kFirstCell{-50, 135};
constexpr Vector2 kCellSize{300, 330};
// The step in y is negative because y points up, while rows are counted downwards.
constexpr Vector2 kCellStep{334, -366};
constexpr int kCellColumns = 3;

struct Theme {
    const char* subject;
    const char* picture;
    Tone card;
    Tone ribbon;
};

/// The colours follow those of each arena's sky and track.
constexpr Theme kThemes[] = {
    {"First steps", "first_steps", tone::Of(0xb8f56a, 0x4cc94a, 0x289436, 0x14561c), tone::kOrange},
    {"Slopes", "slopes", tone::kTeal, tone::kPink},
    {"Pipes", "pipes", tone::Of(0xffb3dc, 0xee62b4, 0xb93490, 0x661150), tone::kPurple},
    {"Conveyors", "conveyors", tone::Of(0xffc772, 0xff8348, 0xcf5230, 0x73240a), tone::kPurple},
    {"Moving platforms", "platforms", tone::Of(0x5cc48c, 0x1d7f58, 0x135c44, 0x0a382c), tone::kOrange},
    {"Balance", "balance", tone::kPurple, tone::kPink},
    {"Rotors", "rotors", tone::Of(0x93a3c4, 0x525f86, 0x384264, 0x1e2542), tone::kGreen},
    {"Spawners", "spawners", tone::Of(0x1f9a9c, 0x143a78, 0x0d2555, 0x071238), tone::kTeal},
    {"Grand finale", "finale", tone::Of(0x7a2fa8, 0x2c1462, 0x1c0c48, 0x0e062c), tone::kPink},
};

// The skins and the picture are made here once per theme, and the result keeps no reference to the
// theme's tones.
ArenaLevel::Look LookOf(const Theme& theme) {
    return {theme.subject, skin::Panel(theme.card), skin::Ribbon(theme.ribbon),
            Sprite(std::string("arenas/") + theme.picture)};
}

LevelCell BuildCell(Node page, int slot) {
    // Slots run along a row first. Slot 4 is in column 1 of row 1, since 4 % 3 and 4 / 3 are both
    // 1, and lands at -50 + 334 = 284 and 135 - 366 = -231.
    const Vector2 position = kFirstCell + kCellStep * Vector2(slot % kCellColumns, slot / kCellColumns);
    const Node cell = Box(page, "Cell").Size(kCellSize.x, kCellSize.y).At(position);
    const Node hitArea = Group(cell, "Button");
    auto& button = hitArea.Add<ButtonLevel>();
    Tappable(hitArea).Bind(button, &ButtonLevel::OnButton);
    // A braced list is evaluated from left to right, so the background is created first and lies
    // behind the rest. The points and the wildcard have the same position.
    return {.bg = Picture(cell, {}).Fill(),
            .points = Picture(cell, {}).Size(kPointsImageSize.x, kPointsImageSize.y).At({0, -42}),
            .wildcard = Icon(cell, icon::kWildcard, 140).At({0, -42}),
            .title = Label(cell, "", type::kTitle.Sized(108)).Size(240, 130).At({0, 90}),
            .button = button};
}

void BuildTitle(ArenaLevel& arena, Node page) {
    // The top edge of the card: -20 + 930 / 2 = 445. The ribbon is centred 10 above it and the
    // title 24 above it.
    constexpr float kLine = kCardLine + kCardSize.y / 2;
    const Captioned ribbon = Ribbon(page, "").Named("Ribbon").Width(860).At({0, kLine + 10});
    arena.titleBg = ribbon;
    // The ribbon's own caption stays empty; the title is a separate label, to which the curve is
    // applied.
    arena.titleLabel = Label(page, "", type::kTitle.Sized(84)).Named("Title").Size(600, 110).At({0, kLine + 24});
    arena.titleLabel->Object().Add<CurveEffect>().strength = 12;
}

// Holds two sets of parts on one background, for an unlocked and a locked arena. They overlap, so
// they are not meant to be seen together.
void BuildBadge(ArenaLevel& arena, Node page) {
    const Node badge = Box(page, "Badge").Size(420, 116).At({kPictureColumn, -356});
    const Type number = type::kTitle.Sized(72);
    arena.centerBg = Picture(badge, {}).Named("Badge").Fill();
    arena.centerUnlockedPoint = Icon(badge, icon::kStar, 88).Named("Star").At({-56, 2});
    arena.centerUnlockedLabel = Label(badge, "", number).Named("Points").Size(120, 90).At({50, 0});

    // The page slides these two sideways by the length of the number, each within its own holder.
    arena.centerLockedLock = Icon(badge, icon::kLock, 132).Named("Lock").At({-160, 8});
    arena.centerLockedPoint = Icon(Box(badge).At({-52, 2}), icon::kStar, 80).Named("NeededStar");
    // Aligned left, so a longer number grows to the right and its first digit keeps its distance
    // from the star.
    arena.centerLockedLabel = Label(Box(badge).At({124, 0}), "", number).Named("Needed").Size(160, 90).Aligned(Left);
}

}  // namespace

void BuildArenaPage(SceneObject& root) {
    const Node page = Node(root).Size(kPageSize.x, kPageSize.y);
    auto& arena = page.Add<ArenaLevel>();
    // The looks keep the order of kThemes, so a theme's place in that table is its index here.
    for (const Theme& theme : kThemes) arena.looks.push_back(LookOf(theme));

    arena.card = Picture(page, {}).Named("Card").Size(kCardSize.x, kCardSize.y).At({0, kCardLine});
    arena.picture = Icon(page, {}, 500).Named("Picture").At({kPictureColumn, 62});
    arena.subjectLabel = Label(page, "", type::kHeading).Named("Subject").Size(500, 80).At({kPictureColumn, -242});
    BuildTitle(arena, page);
    BuildBadge(arena, page);
    for (int slot = 0; slot < EconomySettings::levelsPerArena; ++slot) arena.cells.push_back(BuildCell(page, slot));
    arena.buttonArena = Tappable(Group(page, "button arena")).Bind(arena, &ArenaLevel::OnButtonArena);
}

}  // namespace orb
