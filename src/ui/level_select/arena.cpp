/*
 * Builds one arena's page of level cells, spreads its parts over the scroll view's shared layers
 * and paints them from the player's progress. Init numbers the cells, SetParenting moves the parts
 * and notes how the titles were authored, and UpdateAspect then relies on those notes, so they
 * must run in that order. Once moved, the parts are no longer children of the arena, which is why
 * it keeps a list of them to switch when it scrolls in or out of view.
 */
#include "ui/level_select/arena.h"

#include "economy/economy.h"
#include "foundation/globals.h"
#include "ui/level_select/scroll_levels.h"
#include "ui/level_select/scroll_rect_controller.h"
#include "ui/sprite_manager.h"
#include "ui/user_interface.h"

namespace orb {
namespace {

constexpr Color kLockedTitle{0.33333334f, 0.35686275f, 0.36078432f, 1};
constexpr float kLockedTitleSize = 80;
constexpr Vector2 kTitleDrop{0, -76};

void InitCell(LevelCell& cell, int levelNumber) {
    const std::string number = std::to_string(levelNumber);
    cell.title->text = number;
    // The button holds the cell's level number, which ShowProgress and UpdateAspect read back from
    // it.
    cell.button->levelNumber = levelNumber;
    cell.button->gameMode = GameMode::Normal;
    cell.bg->Object().name = "bg level " + number;
    cell.points->Object().name = "points level " + number;
    cell.title->Object().name = "label level " + number;
    cell.button->Object().name = "button level " + number;
    cell.wildcard->Object().name = "wildcard level " + number;
}

void ShowLocked(const LevelCell& cell) {
    const SpriteManager& sprites = SpriteManager::Sprites();
    cell.PaintTitleLocked();
    cell.PlaceTitle(false);
    cell.bg->sprite = sprites.spriteLevelLocked;
    cell.points->sprite = sprites.spritePointsLocked;
    cell.points->Object().SetActive(false);
    cell.wildcard->Object().SetActive(false);
}

void ShowProgress(const LevelCell& cell, const LevelData& level) {
    const SpriteManager& sprites = SpriteManager::Sprites();
    // Reached means finished or next in line: with 7 as the highest finished level, 8 is reached
    // and 9 is not.
    const bool isReached = cell.button->levelNumber <= Economy::GetHighestFinishedLevel(false) + 1;
    const bool isFree = level.IsFinished() && level.HasAllPoints();
    cell.PaintTitle(isReached ? kWhite : Arena::kUnplayableTitle);
    cell.PlaceTitle(level.IsFinished());
    cell.bg->sprite = isFree      ? sprites.spriteLevelFreePlay
                      : isReached ? sprites.spriteLevelPlayed
                                  : sprites.spriteLevelUnplayable;
    // currentPoints is used as an index, so there must be a sprite for each possible count, 0
    // included.
    cell.points->sprite = sprites.spritePoints[level.currentPoints];
    // At most one of the two icons shows: points for a finished level that lacks some, the
    // wildcard for one that has all, and neither for an unfinished one.
    cell.points->Object().SetActive(level.IsFinished() && !isFree);
    cell.wildcard->Object().SetActive(isFree);
}

}  // namespace

void ButtonLevel::OnButton() {
    UserInterface::GetInstance()->OnLevelTap(levelNumber, gameMode);
}

// Starts from the authored position, not the present one, so repeated calls do not add up. An
// authored y of 30 becomes -46 when the title is dropped.
void LevelCell::PlaceTitle(bool abovePoints) const {
    title->Transform().SetAnchoredPosition(abovePoints ? titleInitialPosition : titleInitialPosition + kTitleDrop);
}

// Puts back the size, outline and shadow too, since PaintTitleLocked overwrites them and an arena
// can be unlocked later.
void LevelCell::PaintTitle(const Color& color) const {
    title->color = color;
    title->style.size = titleInitialSize;
    title->outline = titleInitialOutline;
    title->shadow = titleInitialShadow;
}

void LevelCell::PaintTitleLocked() const {
    title->color = kLockedTitle;
    title->style.size = kLockedTitleSize;
    title->outline = {};
    title->shadow = {};
}

void Arena::OnFirstFrame() {
    ScrollRectController::ScrollMovedEvent.Subscribe(this, &Arena::OnScrollMove);
    // Sets the first state without waiting for a scroll.
    OnScrollMove();
}

void Arena::OnScrollMove() {
    const bool visible = scrollLevels->scrollController->IsItemVisible(Transform());
    // The parts are touched only when the visibility flips, not on every scroll step.
    if (std::exchange(isVisible, visible) != visible) UpdateVisibility();
}

// Prefixes the present name, so "title" in arena 2 becomes "arena_2_title". A second call would
// prefix it again.
void Arena::Claim(Component& part) const {
    part.Object().name = fmt::format("arena_{}_{}", arenaNumber, part.Object().name);
}

void Arena::InitTitle() {
    Object().name = fmt::format("Arena {}", arenaNumber);
    titleLabel->text = fmt::format("ARENA {}", arenaNumber);
    Claim(*titleBg);
    Claim(*titleLabel);
}

void Arena::Init() {
    InitTitle();
    // Drops cells past the last level: with a first level of 41, ten cells and 45 levels, the last
    // number falls from 50 to 45 and five cells remain.
    while (!cells.empty() && FirstLevel() + std::ssize(cells) - 1 > Globals::levelsCount) {
        // Must happen before SetParenting, after which the title's parent is a shared layer.
        cells.back().title->Object().Parent()->Destroy();
        cells.pop_back();
    }
    int levelNumber = FirstLevel();
    for (LevelCell& cell : cells) InitCell(cell, levelNumber++);
}

void Arena::MoveToLayer(Component& part, PageLayer layer) {
    SceneObject& object = part.Object();
    RectTransform* target = scrollLevels->GetLayer(static_cast<int>(layer));
    // If there is no such layer, the part ends up without a parent.
    object.SetParent(target ? &target->Object() : nullptr);

    // Tied to the layer's start, so that it stays put when the layer's length changes.
    RectTransform& rect = RectTransform::Of(object);
    // Position and size are read before the anchors change and put back afterwards, as new anchors
    // would shift or resize the part.
    const Vector3 position = object.LocalPosition();
    const Vector2 size = rect.Size(), start = PointOf(Alignment::Left);
    rect.SetAnchors(start, start).SetSize(size);
    object.SetLocalPosition(position);
    layeredParts.push_back(part);
}

// Meant to run once: on a second run the titles' parents would be the layers, and those would be
// destroyed.
void Arena::SetParenting() {
    using enum PageLayer;
    MoveToLayer(*titleBg, Backgrounds);
    MoveToLayer(*titleLabel, Labels);
    for (LevelCell& cell : cells) {
        // The parent is looked up before the title moves. This counts on Destroy leaving the
        // children usable until the moves below have taken them out.
        cell.title->Object().Parent()->Destroy();
        MoveToLayer(*cell.bg, Backgrounds);
        if (cell.points) MoveToLayer(*cell.points, Icons);
        if (cell.wildcard) MoveToLayer(*cell.wildcard, Icons);
        MoveToLayer(*cell.title, Labels);
        if (cell.button) MoveToLayer(*cell.button, Buttons);
        // Read after the move, because the anchored position depends on the new anchors.
        cell.titleInitialPosition = cell.title->Transform().AnchoredPosition();
        cell.titleInitialSize = cell.title->style.size;
        cell.titleInitialOutline = cell.title->outline;
        cell.titleInitialShadow = cell.title->shadow;
    }
}

void Arena::UpdateVisibility() {
    // Switches the components and not their objects, so the active states set by ShowLocked and
    // ShowProgress survive scrolling.
    for (const auto& part : layeredParts) part->SetEnabled(isVisible);
}

bool Arena::IsLocked() const {
    return Economy::IsArenaLocked(arenaNumber);
}

void Arena::UpdateAspect() {
    const bool locked = IsLocked();
    for (const LevelCell& cell : cells) {
        const LevelData* level = Economy::GetLevelData(cell.button->levelNumber);
        // A cell whose level has no data keeps its present look.
        if (level) locked ? ShowLocked(cell) : ShowProgress(cell, *level);
    }
}

}  // namespace orb
