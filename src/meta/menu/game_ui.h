#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "foundation/events/notification.h"
#include "foundation/singleton.h"
#include "meta/menu/hud_view.h"
#include "meta/menu/menu_camera.h"
#include "meta/menu/panel_set.h"
#include "meta/menu/settings_view.h"
#include "meta/menu/world_look.h"

namespace orb {

class LevelUI;
class TouchHandler;

/// The play scene's menu and HUD. Its bases each look after one thing that is seen; it adds the flows between the
/// menu, the screens, play and the finish.
class GameUI final : public Singleton<GameUI>,
                     public IEventListener,
                     public HudView,
                     public MenuCamera,
                     public PanelSet,
                     public SettingsView,
                     public WorldLook {
public:
    Ref<SceneObject> MenuUI;
    Ref<SceneObject> pn_Menu;
    Ref<Animator> pn_menu;        ///< With the states "ShowPopup" and "ClosePopup".
    Ref<SceneObject> taptostart;  ///< The hint.
    Ref<SceneObject> barUI;       ///< The counters, which lie over pages and popups.
    Ref<SceneObject> obj_txtlevel;
    Ref<Text> txt_level;
    Ref<SceneObject> objbarlevel;  ///< The strip of levels.
    std::vector<Ref<LevelUI>> levels;
    int index = 0;  ///< The player's place in the strip.
    Ref<Image> btn_BattlePass;
    Ref<Animator> txt_BattlePass;  ///< Says that the pass is still locked.
    Ref<Animator> txt_Missioncoming;
    Ref<TouchHandler> touch;

    bool initlevel = false;  ///< The next spawn is the first on its map.
    bool check_tap = false;  ///< Play has been started since the menu was loaded.

    // Between the menu and play (game_ui.cpp)

    /// No `MenuScreen` is open.
    bool isready() const;
    /// Shows the menu over the numbered level, which it loads unless that is still there.
    void LoadUI_menu();
    /// The same with a fresh map.
    void BackToMenu();
    /// Forgets what the last run collected and set.
    void ResetRun();
    void OnOpenGiftBox() const;
    void Taptostart();
    void HideLoading() const;
    void Level_Bonus();
    void Level_Spin();
    void LevelEvent();
    void Restart_Scene();
    void Test_backmenu() { LoadUI_menu(); }

    // Finish and exit (game_ui_finish.cpp)

    std::string finish;  ///< The ad placement of the last finish.

    void FinishUI();
    void Finish();
    void ShowFinish();
    /// From the chest rooms, which hide the level's label under their own title.
    void ShowLevelComplete() const;
    void Btn_Exit();
    void Complete_Exit();
    void Btn_ExitHalloween();
    void Complete_Halloween();

    // Buttons (game_ui_buttons.cpp)

    /// Slide the menu's entries away and back, together with the level's label.
    void CloseMenu() const;
    void ReopenMenu() const;
    void OpenMenu();

    void BTN_DailyBonus();
    void BTN_BackDailyBonus();
    void BTN_Mission();
    bool IsBattlePassOpen() const;
    void Btn_BattlePass();
    void Back_BattlePass();
    void Complete_Back_BattlePass();
    void btn_CoinBonus();
    void BTN_SPin();
    void BackSpin();
    void BTN_EventHalloween();
    void BTN_BackEventHalloween();
    void FreeCoin();
    void Complete();

    void Open_setting();
    void Back_setting();
    void BTN_Pause();
    void Pause();
    void BTN_BackPause();
    void btnQuit(bool action);
    /// The fifth call opens the SDK's debug panel.
    void ShowDebug();

    // The shops' buttons (game_ui_shops.cpp)

    void BTN_Store();
    void BTN_ShopTheme();
    void BTN_SHopBall();
    void BTN_BackSHopTheme();
    void BTN_BackSHopBall();
    void Complete_BackBall(bool isShopBall);
    void Btn_Theme();
    void Back_Theme();
    void Complete_Backtheme();
    void SuggestTheme();
    static int Get_PriceUPgrade(int lv);

    // Countdowns (game_ui_countdowns.cpp)

    Ref<SceneObject> btn_bonus;
    Ref<Text> txt_timebonus;
    Ref<Text> txt_timebonuspopup;
    bool readybonus = false;

    /// Starts or stops counting towards the interstitial of an idle menu.
    void Countdown(bool value);
    /// Counts down to the next timed coin bonus, or hides its button when the day has none left.
    void RunTimeBonus();
    /// Keeps `txt` showing what is left of the season.
    void Start_battlePass(Text& txt);
    /// From now to a date of the record; zero once it has passed, or when it is not set.
    static TimeSpan TimeUntil(const std::string& date);

    void AddListener() override;
    void RemoveListener() override;
    void OnNotify(EventList::EventName eventName, const EventArguments& args) override;

    void OnEnable() override { AddListener(); }
    void OnDisable() override { RemoveListener(); }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ShowMenuPanels();
    void LoadBarUI();
    void LoadLevelStrip();
    /// Something that is not the menu's own, such as an ad, lies over the menu or its topmost screen.
    static bool IsCovered();
    void WatchForStartDrag();
    void OnBackKey();

    void Exit(const std::string& placement, void (GameUI::*complete)());
    void LeaveLevelEvent();

    void LeaveMenuFor(const Ref<SceneObject>& screen);
    void ReturnToMenuFrom(const Ref<SceneObject>& screen);
    void EnterShop();
    void LeaveShop(bool isShopBall);

    void Check_Showadsmenu();
    Routine Time_Show();
    Routine CountToBonus();
    Routine CountToSeasonEnd(Ref<Text> txt);

    std::optional<Vector2> previousPosition;  ///< Where the finger that may start play came down.
    bool isExiting = false;
    int clicked = 0;
    int time_showads = 0;
    RoutineHandle showmenu;
    RoutineHandle bonusCountdown;
    RoutineHandle seasonCountdown;
};

}  // namespace orb
