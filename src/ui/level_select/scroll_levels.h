#pragma once

#include <array>
#include <optional>
#include <vector>

#include "economy/economy_settings.h"
#include "engine/anim/tween.h"
#include "engine/ui/rect_transform.h"

namespace orb {

class Arena;
class ArenaCrossPromo;
class ArenaLevel;
class Image;
struct LevelCell;
class ScrollRectController;

/// The level select: a row of pages, one for each arena and a last one that offers a sibling game. The parts of all
/// pages are drawn from four layers, kind by kind, which follow the scrolled content.
class ScrollLevels final : public UiComponent {
public:
    /// Where each point lies on a level's points image.
    static constexpr std::array<Vector2, EconomySettings::maxPointsForLevel> kPointPositions{
        {{-72, 33}, {0, 33}, {72, 33}, {-36, -32}, {36, -32}}};

    Ref<ScrollRectController> scrollController;    ///< On a child, which is inactive while this is faded out.
    std::vector<Ref<RectTransform>> layers;        ///< By `PageLayer`, each with a `ScrollLayer`.
    std::vector<Ref<Image>> imagesAniLevel;        ///< Kept in front of their siblings.
    std::vector<Ref<Image>> imagesAniLevelPoints;  ///< Image k flies in for point k + 1.

    static int GetArenaNumber(int levelNumber) { return EconomySettings::ArenaOfLevel(levelNumber); }
    /// Null, with an error, when there is none.
    RectTransform* GetLayer(int layerIdx) const;

    /// Makes every page show what the economy says now.
    void UpdateAspect();
    /// Centres the level's page at once.
    void JumpToLevel(int levelNumber);
    /// Eases until the page of the level to play next is in view.
    void EaseToNextLevel();
    bool IsArenaCrossPromoFullyVisible() const;
    bool isScrolling() const;

    void SetAlpha(float targetAlpha);
    void FadeTo(float targetAlpha, float duration);
    void FadeIn(float duration) { FadeTo(1, duration); }
    void FadeOut(float duration) { FadeTo(0, duration); }
    bool IsFadedIn() const;

    /// The level to play next: the one after the last that was finished, or else the first that was left out.
    static std::optional<int> GetHighlightLevel();
    void StartHighlightNextLevel();
    void StopHighlightNextLevel();

    // What was won in a level (scroll_animations.cpp)

    bool isAnimating() const { return runningAnimations > 0; }
    /// Lifts the level's number, and after a first finish shows its empty points.
    void MakeRoomForPoints(int levelNumber, bool isFirstFinish);
    void ShowLevelPoints(int levelNumber, int fromPoints, int toPoints);
    void ShowUnlockArena(int arenaNumber, bool doScroll);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Init();
    Arena& AddPage(const char* address, int arenaNumber, float x);
    void SetParenting();
    void FitToScreen();
    std::vector<Arena*> Pages() const;
    ArenaLevel& PageOfLevel(int levelNumber) const;
    const LevelCell& CellOf(int levelNumber) const;

    Routine Animate(Routine animation);
    Routine PointsAnimation(int levelNumber, int fromPoints, int toPoints);
    Tween FlyPoint(int levelNumber, int point, int pageTotal);
    Routine UnlockAnimation(int arenaNumber, bool doScroll);

    std::vector<Ref<ArenaLevel>> arenas;  ///< Arena 1 first.
    Ref<ArenaCrossPromo> arenaCrossPromo;
    Rect fittedTo;  ///< The view's place on the screen when it was last fitted.
    float alpha = 1;
    Tween tweenAlpha;
    int runningAnimations = 0;
};

}  // namespace orb
