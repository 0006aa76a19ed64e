#pragma once

#include <array>
#include <vector>

#include "economy/economy_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/run/game_state.h"

namespace orb {

class ScrollLevels;

/// The canvas layers of the level select, back to front.
enum class PageLayer { Backgrounds, Icons, Labels, Buttons };

/// What a tap on a level's cell goes to.
class ButtonLevel final : public UiComponent {
public:
    int levelNumber = -1;
    GameMode gameMode = GameMode::Unknown;

    void OnButton();
};

/// The parts that stand for one level. In the template they share a parent, which is dissolved into the layers.
struct LevelCell {
    Ref<Image> bg, points, wildcard;
    Ref<Text> title;
    Ref<ButtonLevel> button;
    Vector2 titleInitialPosition;  ///< Above the points.
    float titleInitialSize = 0;
    TextOutline titleInitialOutline;
    TextShadow titleInitialShadow;

    /// Above the points, or in the middle of a cell that shows none.
    void PlaceTitle(bool abovePoints) const;
    void PaintTitle(const Color& color) const;
    /// Small, dark and without its rim, which would drown it.
    void PaintTitleLocked() const;
};

/// A page of the level select, with a title and the cells of one arena's levels.
class Arena : public UiComponent {
public:
    static constexpr Color kUnplayableTitle{0.9254902f, 0.8509804f, 0.7490196f, 1};

    Ref<ScrollLevels> scrollLevels;
    int arenaNumber = -1;
    bool isVisible = true;
    Ref<Image> titleBg;
    Ref<Text> titleLabel;
    std::vector<LevelCell> cells;

    virtual void Init();
    /// Moves its parts into the scroll's layers.
    virtual void SetParenting();
    /// Switches those parts off while the page is out of view.
    virtual void UpdateVisibility();
    /// Shows what the economy says now.
    virtual void UpdateAspect();
    virtual bool IsLocked() const;

    void OnScrollMove();
    void OnFirstFrame() override;

protected:
    int FirstLevel() const { return (arenaNumber - 1) * EconomySettings::levelsPerArena + 1; }
    void InitTitle();
    /// Makes the part's name tell which arena it is of.
    void Claim(Component& part) const;
    /// It keeps its place on the screen, and from then on follows `isVisible`.
    void MoveToLayer(Component& part, PageLayer layer);

    std::vector<Ref<Component>> layeredParts;
};

/// An arena that can be played, with a picture of its own and a badge of its points, or of those needed to unlock it.
class ArenaLevel final : public Arena {
public:
    struct Look {
        std::string subject;
        Sprite card, ribbon, picture;
    };

    std::vector<Look> looks;  ///< Of every arena, in order.
    Ref<Image> card, picture;
    Ref<Text> subjectLabel;
    Ref<Image> centerBg, centerLockedLock, centerLockedPoint, centerUnlockedPoint;
    Ref<Text> centerLockedLabel, centerUnlockedLabel;
    Ref<class Button> buttonArena;  ///< Over the whole page while it is locked.
    int currentPoints = 0;          ///< As of the last `UpdateAspect`.

    void Init() override;
    void SetParenting() override;
    void UpdateAspect() override;
    void ShowBadge(bool locked);
    void OnButtonArena();

private:
    void ShowLook();
    void ShowUnlockPoints();
    std::array<Component*, 6> CenterParts() const;
};

/// The last page, which offers a sibling game.
class ArenaCrossPromo final : public Arena {
public:
    Ref<Image> imageGradient, imageLogo, imageLogoTitle;
    Ref<class Button> buttonGo;
    Ref<Text> buttonGoLabel;
    Ref<RectTransform> fullyVisibleMarker;  ///< Near its right edge.

    void Init() override;
    void SetParenting() override;
    void UpdateVisibility() override;
    void UpdateAspect() override;
    /// Its parts stay in its middle.
    void SetWidth(float width);
    bool IsFullyVisible() const;
    void OnButtonGo();
};

/// An arena that is announced and cannot be played yet. Its cells have only a background and a title.
class ArenaSoon final : public Arena {
public:
    Ref<Image> centerBg;
    Ref<Text> centerLabel;

    void Init() override;
    void SetParenting() override;
    void UpdateAspect() override {}
};

class ArenaTutorial final : public Arena {};

}  // namespace orb
