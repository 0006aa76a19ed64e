/*
 * Animates what was won in a level: points that fly in one by one, a cell that turns to free play,
 * and an arena that opens. The public calls start a routine inside Animate, which keeps
 * isAnimating true until it ends. The routines paint the parts of the page directly, ahead of any
 * UpdateAspect. The points animation ends with one, so that the page shows the economy's state
 * again.
 */
#include "engine/anim/object_tweens.h"
#include "ui/level_select/arena.h"
#include "ui/level_select/scroll_levels.h"
#include "ui/level_select/scroll_rect_controller.h"
#include "ui/sprite_manager.h"

namespace orb {
namespace {

constexpr float kPointSeconds = 0.3f;
// Shorter than a flight, so flights overlap: three points start at 0, 0.2 and 0.4 s, and the last
// lands at 0.7 s.
constexpr float kPointInterval = 0.2f;
constexpr float kPointFirstScale = 1.5f;

// Looks once a frame. A tween that is not active ends the wait at once.
Routine WaitFor(Tween tween) {
    while (tween.IsActive()) co_await NextFrame{};
}

Tween Pop(const Image& image) {
    constexpr float kScale = 1.15f, kSeconds = 0.2f;
    return tween::Scale(image.Object().SetLocalScale(kOne * kScale), 1, kSeconds).SetEase(Ease::OutCubic);
}

/// The five points give way to the sign of free play.
Routine TurnIntoFreePlay(LevelCell cell) {
    // The cell is this routine's own copy, so it stays valid across the waits.
    co_await WaitFor(tween::Scale(cell.points->Object(), 0, kPointSeconds).SetEase(Ease::InCubic));
    cell.bg->sprite = SpriteManager::Sprites().spriteLevelFreePlay;
    cell.wildcard->Object().SetActive(true);
    Pop(*cell.bg);
    // Both pops start together and last equally long, so waiting for one covers both.
    co_await WaitFor(Pop(*cell.wildcard));
}

}  // namespace

Routine ScrollLevels::Animate(Routine animation) {
    // A count and not a flag, since animations may overlap: when the first of two ends, 1 is left
    // and isAnimating still holds.
    ++runningAnimations;
    co_await animation;
    --runningAnimations;
}

void ScrollLevels::MakeRoomForPoints(int levelNumber, bool isFirstFinish) {
    const LevelCell& cell = CellOf(levelNumber);
    cell.PlaceTitle(true);
    if (isFirstFinish) cell.points->Object().SetActive(true);
}

void ScrollLevels::ShowLevelPoints(int levelNumber, int fromPoints, int toPoints) {
    StartRoutine(Animate(PointsAnimation(levelNumber, fromPoints, toPoints)));
}

Routine ScrollLevels::PointsAnimation(int levelNumber, int fromPoints, int toPoints) {
    ArenaLevel& page = PageOfLevel(levelNumber);
    // Both references are held across frames, so the pages and their cells must not be rebuilt
    // while this runs.
    const LevelCell& cell = CellOf(levelNumber);
    MakeRoomForPoints(levelNumber, true);
    cell.PaintTitle(kWhite);
    // The sprites are indexed by the number of points they show, with 0 for none.
    cell.points->sprite = SpriteManager::Sprites().spritePoints.at(fromPoints);

    Tween last;
    for (int i = 0; fromPoints + i < toPoints; ++i) {
        // Going from 2 to 4 points on a page with 7, images 2 and 3 fly and the total reads 8,
        // then 9. The last to start is also the last to land, so it alone is waited for.
        last = FlyPoint(levelNumber, fromPoints + i, page.currentPoints + i + 1).SetDelay(i * kPointInterval);
    }
    co_await WaitFor(last);
    if (toPoints == EconomySettings::maxPointsForLevel) co_await TurnIntoFreePlay(cell);
    page.UpdateAspect();
}

Tween ScrollLevels::FlyPoint(int levelNumber, int point, int pageTotal) {
    const Ref<Image> image = imagesAniLevelPoints.at(point), points = CellOf(levelNumber).points;
    const Ref<Text> total = PageOfLevel(levelNumber).centerUnlockedLabel;
    SceneObject& object = image->Object();
    // The positions are relative to the points image, so it has to be the parent.
    object.SetParent(&points->Object(), Keep::LocalPose);
    image->Transform().SetAnchoredPosition(kPointPositions.at(point));
    object.SetLocalScale(kOne * kPointFirstScale);

    // The callbacks run after this method has returned, hence the captures by value.
    return tween::Scale(object, 1, kPointSeconds)
        .SetEase(Ease::OutCubic)
        .OnStart([=] {
            image->Object().SetActive(true);
            total->text = std::to_string(pageTotal);
        })
        .OnComplete([=] {
            // The landed point is now part of the sprite, so its flying image goes: point 2 leaves
            // the sprite for 3.
            points->sprite = SpriteManager::Sprites().spritePoints[point + 1];
            image->Object().SetActive(false);
        });
}

void ScrollLevels::ShowUnlockArena(int arenaNumber, bool doScroll) {
    StartRoutine(Animate(UnlockAnimation(arenaNumber, doScroll)));
}

Routine ScrollLevels::UnlockAnimation(int arenaNumber, bool doScroll) {
    constexpr float kBadgeSeconds = 0.05f, kCellSeconds = 0.1f;
    ArenaLevel& page = *arenas.at(arenaNumber - 1);
    if (doScroll) {
        scrollController->ScrollHorizontalLerpToChild(page.Transform(), true);
        // The controller updates isScrolling only after a frame's updates. Tested right away, it
        // would still tell of the time before the easing began, and the wait would end too soon.
        co_await NextFrame{};
        do co_await NextFrame{};
        while (isScrolling());
    }
    co_await NextFrame{};

    page.ShowBadge(false);
    // The page is not asked for its total here; the text is set directly.
    page.centerUnlockedLabel->text = "0";
    co_await Seconds{kBadgeSeconds};
    for (const LevelCell& cell : page.cells) {
        cell.PaintTitle(Arena::kUnplayableTitle);
        cell.points->sprite = SpriteManager::Sprites().spritePoints[0];
        cell.bg->sprite = SpriteManager::Sprites().spriteLevelUnplayable;
        Pop(*cell.bg);
        // The cells change one after another, a tenth of a second apart.
        co_await Seconds{kCellSeconds};
    }
}

}  // namespace orb
