/*
 * Builds the row of pages from left to right, fits it to the screen, and turns level numbers,
 * which start at 1, into pages and cells. In the first frame the pages are made, then their parts
 * move to the layers, then all are painted. After that each frame only checks whether the view has
 * changed its place or size. Scrolling itself is left to the ScrollRectController, whose moved
 * event takes the layers along.
 */
#include "ui/level_select/scroll_levels.h"

#include "economy/economy.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "foundation/globals.h"
#include "ui/fitting/rect_transform_aspect_scaler.h"
#include "ui/level_select/arena.h"
#include "ui/level_select/scroll_rect_controller.h"
#include "ui/user_interface.h"

namespace orb {
namespace {

constexpr float kPageY = -80;
constexpr float kHighlightScale = 1.8f;
// Lets a fade count as done slightly before its end.
constexpr float kOpaqueEnough = 0.99f;

bool IsInOpenArena(int levelNumber) {
    // The count is tested first, so the economy is not asked about levels past the last one.
    return levelNumber <= Globals::levelsCount && !Economy::IsArenaLocked(ScrollLevels::GetArenaNumber(levelNumber));
}

}  // namespace

void ScrollLevels::OnFirstFrame() {
    Init();
    SetParenting();
    UpdateAspect();
}

void ScrollLevels::OnFrame() {
    if (Transform().WorldRect() != fittedTo) FitToScreen();
}

void ScrollLevels::Init() {
    float x = 0;
    for (int number = 1; number <= GetArenaNumber(Globals::levelsCount); ++number) {
        const Arena& page = AddPage("ArenaLevels", number, x);
        arenas.push_back(page.Object().Require<ArenaLevel>());
        // Unscaled widths, as the scale is put on the content as a whole.
        x += page.Transform().Size().x;
    }
    arenaCrossPromo = AddPage("ArenaCrossPromo", -1, x).Object().Require<ArenaCrossPromo>();
    FitToScreen();
}

Arena& ScrollLevels::AddPage(const char* address, int arenaNumber, float x) {
    const auto recipe = Assets::Load<Template>(address);
    // The pages are used without null checks later on, so a missing template stops here.
    if (!recipe) throw std::logic_error(fmt::format("The level select needs the template {}", address));
    auto& page = recipe->Instantiate(&scrollController->scrollRect().content->Object()).Require<Arena>();
    // The number must be set before Init, which uses it to name the parts and to pick the arena's
    // look.
    page.arenaNumber = arenaNumber;
    page.scrollLevels = this;
    page.Transform().Place(Alignment::Left, {x, kPageY}, page.Transform().Size());
    page.Init();
    return page;
}

/// Larger on a wider screen, with the last page as wide as the view.
void ScrollLevels::FitToScreen() {
    fittedTo = Transform().WorldRect();
    const float scale = RectTransformAspectScaler::GetScaleForAspectRatio(1, 1.12f, 1.333333f, 1.777777f);
    ScrollView& view = scrollController->scrollRect();
    // Read before the sizes change, because it is a share of the scrollable range, and put back
    // below. Setting it again also ends any easing under way.
    const float position = Clamp01(view.NormalizedPosition());
    const RectTransform& promo = arenaCrossPromo->Transform();

    // Divided because the content is scaled up: at a scale of 1.12, a view of 1120 needs a page of
    // 1000.
    arenaCrossPromo->SetWidth(Transform().Size().x / scale);
    // The content ends at the right edge of the last page, so that page must have its new width by
    // now: at 3000 and 1000 wide it gives 4000.
    view.content->SetSize(kHorizontal, promo.AnchoredPosition().x + promo.Size().x);
    view.content->Object().SetLocalScale(kOne * scale);
    // The corners kept from the old view would give wrong answers about what is visible, so they
    // are renewed before the event goes out.
    scrollController->GetCorners(true);
    scrollController->ScrollHorizontalTo(position);
    // Raised by hand, since the layers copy the content's size and scale only on this event.
    ScrollRectController::FireScrollMovedEvent();
}

std::vector<Arena*> ScrollLevels::Pages() const {
    std::vector<Arena*> pages;
    for (const auto& arena : arenas) pages.push_back(&*arena);
    pages.push_back(&*arenaCrossPromo);
    return pages;
}

void ScrollLevels::SetParenting() {
    for (Arena* page : Pages()) page->SetParenting();
    // Done after the pages have moved their parts, as parts that join a layer later could end up
    // in front of these images.
    for (const auto& images : {imagesAniLevelPoints, imagesAniLevel}) {
        for (const auto& image : images) image->Object().SetSiblingIndex(image->Object().Parent()->ChildCount());
    }
}

void ScrollLevels::UpdateAspect() {
    for (Arena* page : Pages()) page->UpdateAspect();
}

RectTransform* ScrollLevels::GetLayer(int layerIdx) const {
    if (layerIdx >= 0 && layerIdx < std::ssize(layers)) return layers[layerIdx].Get();
    Log::Error("WTF ScrollLevels : canvas layer not found - idx={}", layerIdx);
    return nullptr;
}

ArenaLevel& ScrollLevels::PageOfLevel(int levelNumber) const {
    // A level outside the arenas gets the nearest page: with four arenas, one of arena 5 lands on
    // page 4. At least one arena must exist.
    return *arenas[std::clamp<int>(GetArenaNumber(levelNumber), 1, arenas.size()) - 1];
}

const LevelCell& ScrollLevels::CellOf(int levelNumber) const {
    // The place within the arena: if an arena had ten levels, level 13 would be at index 2.
    return PageOfLevel(levelNumber).cells.at((levelNumber - 1) % EconomySettings::levelsPerArena);
}

void ScrollLevels::JumpToLevel(int levelNumber) {
    scrollController->ScrollHorizontalToChild(PageOfLevel(levelNumber).Transform(), false);
    // Brings the layers along at once instead of after the frame.
    ScrollRectController::FireScrollMovedEvent();
}

void ScrollLevels::EaseToNextLevel() {
    if (const auto level = GetHighlightLevel())
        scrollController->ScrollHorizontalLerpToChild(PageOfLevel(*level).Transform(), true);
}

bool ScrollLevels::IsArenaCrossPromoFullyVisible() const {
    return arenaCrossPromo->IsFullyVisible();
}

bool ScrollLevels::isScrolling() const {
    return scrollController->isScrolling;
}

void ScrollLevels::SetAlpha(float targetAlpha) {
    alpha = targetAlpha;
    for (const auto& layer : layers) layer->Object().GetOrAdd<CanvasGroup>().alpha = alpha;
    // Only an alpha of exactly 0 switches the scroll off.
    scrollController->Object().SetActive(alpha != 0);
}

void ScrollLevels::FadeTo(float targetAlpha, float duration) {
    // Two fades would both write alpha. The new one starts from the present value, so turning back
    // halfway makes no jump.
    tweenAlpha.Kill();
    const auto show = [this](float value) { SetAlpha(value); };
    tweenAlpha = Tween::FromTo(this, show, alpha, targetAlpha, duration).SetUnscaled();
}

bool ScrollLevels::IsFadedIn() const {
    return alpha >= kOpaqueEnough;
}

std::optional<int> ScrollLevels::GetHighlightLevel() {
    std::optional<int> firstUnfinished, lastFinished;
    // Stops at the first locked arena or after the last level. A level without data counts as
    // unfinished.
    for (int number = 1; IsInOpenArena(number); ++number) {
        const LevelData* level = Economy::GetLevelData(number);
        if (level && level->IsFinished()) {
            lastFinished = number;
        } else if (!firstUnfinished) {
            firstUnfinished = number;
        }
    }
    // With 1, 2 and 4 finished this gives 5 if that is open, and otherwise 3, the one left out.
    // With nothing finished it gives 1, and with every open level finished, none.
    return lastFinished && IsInOpenArena(*lastFinished + 1) ? *lastFinished + 1 : firstUnfinished;
}

void ScrollLevels::StartHighlightNextLevel() {
    // Ends the former highlight first, as the next level may be another one.
    StopHighlightNextLevel();
    if (const auto level = GetHighlightLevel()) {
        UserInterface::GetInstance()->StartHighlighting(CellOf(*level).title->Transform(), kHighlightScale, 1);
    }
}

void ScrollLevels::StopHighlightNextLevel() {
    UserInterface::GetInstance()->StopHighlighting(1);
}

}  // namespace orb
