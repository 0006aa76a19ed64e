/*
 * Fills three kinds of level select page: a playable arena, the offer of a sibling game and an
 * announced arena. The scroll runs Init on a page first, then SetParenting, which hands its parts
 * to the canvas layers, and UpdateAspect after that. The parts then no longer sit under their
 * page, so they carry its number in their names and must be shifted by hand when it is resized.
 */
#include "economy/economy.h"
#include "services/remote/remote_variables.h"
#include "ui/dialogs/menu_prompts.h"
#include "ui/level_select/arena.h"
#include "ui/level_select/scroll_levels.h"
#include "ui/level_select/scroll_rect_controller.h"
#include "ui/sprite_manager.h"
#include "ui/user_interface.h"

namespace orb {
namespace {

using enum PageLayer;

void SetX(const UiComponent& part, float x) {
    part.Transform().SetAnchoredPosition({x, part.Transform().AnchoredPosition().y});
}

}  // namespace

std::array<Component*, 6> ArenaLevel::CenterParts() const {
    return {&*centerBg,          &*centerLockedLock,    &*centerLockedPoint,
            &*centerLockedLabel, &*centerUnlockedPoint, &*centerUnlockedLabel};
}

void ArenaLevel::Init() {
    Arena::Init();
    for (Component* part : CenterParts()) Claim(*part);
    buttonArena->Object().name += " " + std::to_string(arenaNumber);
    ShowLook();
    ShowUnlockPoints();
}

void ArenaLevel::ShowLook() {
    // Arenas count from 1 and looks from 0, so arena 1 takes looks[0]. An arena without a look
    // throws here.
    const Look& look = looks.at(arenaNumber - 1);
    subjectLabel->text = look.subject;
    card->sprite = look.card;
    titleBg->sprite = look.ribbon;
    picture->sprite = look.picture;
}

void ArenaLevel::ShowUnlockPoints() {
    constexpr float kIconOffset = 44;
    const int needed = EconomySettings::GetUnlockPointsForArena(arenaNumber);
    // The wider the number, the further left the pair starts: 9 puts the label at 15 and the icon
    // at 59, 45 gives -7 and 37, and 120 gives -26 and 18.
    const float x = needed < 10 ? 15 : needed < 100 ? -7 : -26;
    centerLockedLabel->text = std::to_string(needed);
    SetX(*centerLockedLabel, x);
    SetX(*centerLockedPoint, x + kIconOffset);
}

void ArenaLevel::SetParenting() {
    for (const auto& backing : {card, picture, centerBg}) MoveToLayer(*backing, Backgrounds);
    Arena::SetParenting();
    for (const auto& icon : {centerLockedLock, centerLockedPoint, centerUnlockedPoint}) MoveToLayer(*icon, Icons);
    for (const auto& label : {subjectLabel, centerLockedLabel, centerUnlockedLabel}) MoveToLayer(*label, Labels);
    MoveToLayer(*buttonArena, Buttons);
}

void ArenaLevel::UpdateAspect() {
    // Without an economy the page keeps its last total and badge.
    if (!Economy::hasInstance()) return;
    Arena::UpdateAspect();
    // Summed afresh, so that repeated calls don't add up. The points animation counts on from this
    // total, which therefore has to stay the old one until the points have landed.
    currentPoints = 0;
    for (const LevelCell& cell : cells) currentPoints += Economy::GetLevelData(cell.button->levelNumber)->currentPoints;
    centerUnlockedLabel->text = std::to_string(currentPoints);
    ShowBadge(IsLocked());
}

// Takes the state from the caller instead of asking IsLocked, so that the unlock animation can
// open the badge by itself. Each part is set on every call, which leaves just one of the two sets
// showing.
void ArenaLevel::ShowBadge(bool locked) {
    const SpriteManager& sprites = SpriteManager::Sprites();
    centerBg->sprite = locked ? sprites.spriteArenaLocked : sprites.spriteArenaUnlocked;
    buttonArena->Object().SetActive(locked);
    centerLockedLock->Object().SetActive(locked);
    centerLockedPoint->Object().SetActive(locked);
    centerLockedLabel->Object().SetActive(locked);
    centerUnlockedPoint->Object().SetActive(!locked);
    centerUnlockedLabel->Object().SetActive(!locked);
}

void ArenaLevel::OnButtonArena() {
    // Passed on as a tap on the arena's first level.
    if (IsLocked()) UserInterface::GetInstance()->OnLevelTap(FirstLevel(), GameMode::Normal);
}

void ArenaCrossPromo::Init() {
    arenaNumber = -1;
    Object().name = "Arena Cross Promo";
}

void ArenaCrossPromo::SetParenting() {
    MoveToLayer(*imageGradient, Backgrounds);
    MoveToLayer(*imageLogo, Icons);
    MoveToLayer(*imageLogoTitle, Icons);
    MoveToLayer(*titleLabel, Labels);
    MoveToLayer(*buttonGo, Buttons);
}

void ArenaCrossPromo::UpdateVisibility() {
    Arena::UpdateVisibility();
    buttonGo->Object().SetActive(isVisible);
    // Reads the remote label again, so a text that changed while the page was out of view shows
    // when it comes back.
    if (isVisible) UpdateAspect();
}

void ArenaCrossPromo::UpdateAspect() {
    constexpr float kLabelMargins = 130;
    buttonGoLabel->text = RemoteVariables::crossPromoButtonLabel;
    // The text must be set before it is measured. A label 200 wide gives a button of 330.
    buttonGo->Transform().SetSize(kHorizontal, buttonGoLabel->PreferredWidth() + kLabelMargins);
}

void ArenaCrossPromo::SetWidth(float width) {
    // Needs the old width, so it comes before SetSize. Growing from 1000 to 1200 moves the parts
    // right by 100, and the same width again moves them by nothing, so refitting can be repeated.
    const Vector3 shift = kRight * (width - Transform().Size().x) / 2.0f;
    Transform().SetSize(kHorizontal, width);
    for (const auto& part : layeredParts) part->Object().SetLocalPosition(part->Object().LocalPosition() + shift);
}

bool ArenaCrossPromo::IsFullyVisible() const {
    // IsItemVisible is content with a glimpse, so a marker near the right edge is tested instead
    // of the page.
    return scrollLevels->scrollController->IsItemVisible(*fullyVisibleMarker);
}

void ArenaCrossPromo::OnButtonGo() {
    DialogCrossPromo::TakeAction();
}

void ArenaSoon::Init() {
    InitTitle();
    Claim(*centerBg);
    Claim(*centerLabel);
    // Numbers run on from the arenas before it and are written straight into the titles.
    int levelNumber = FirstLevel();
    for (const LevelCell& cell : cells) {
        cell.title->text = std::to_string(levelNumber++);
        cell.bg->Object().name = "bg level " + cell.title->text;
    }
}

void ArenaSoon::SetParenting() {
    Arena::SetParenting();
    MoveToLayer(*centerBg, Backgrounds);
    MoveToLayer(*centerLabel, Labels);
}

}  // namespace orb
