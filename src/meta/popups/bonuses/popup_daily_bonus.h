#pragma once

#include "foundation/singleton.h"
#include "meta/data/tables.h"
#include "sdk/tracker/features.h"

namespace orb {

class Image;
class Text;

/// One day of the calendar.
class item_dailyBonus final : public Component {
public:
    static inline float selectedScaleX = 1.1f;  ///< The first cell ends its entrance at this size.
    static inline float selectedScaleY = 1.1f;

    int id = 0;
    Ref<Image> bg;
    Sprite bg_lock;    ///< Of any other day.
    Sprite bg_unlock;  ///< Of the day that is claimed next.
    Ref<SceneObject> img_claim;
    Ref<Image> img_rw;
    Ref<Text> txt_rw;

    void Load_Data();

    void OnFirstFrame() override { Get_ImgRw(); }

private:
    void Get_ImgRw();
};

/// A calendar of rewards, claimed in order: one free each day, and the next one early for a ticket or an ad.
class PopupDailyBonus final : public Singleton<PopupDailyBonus> {
public:
    std::vector<Ref<item_dailyBonus>> ListItem;
    Ref<SceneObject> BTN_Claim;
    Ref<SceneObject> BTN_Next;
    Ref<SceneObject> objtickkettbtn;
    Ref<SceneObject> objtime;
    Ref<Text> txt_time;

    static const Item& GetItemDaily(int day);

    void Claim();
    void Next_Day();
    /// Deals the cells in one after another, the first time that it is asked.
    void Showanim();

    void OnEnable() override;
    void OnFrame() override { Load_Btn(); }

private:
    void Load_Data();
    void Load_Btn();
    void Check_Ready();
    void ReportClaim(Feature_DAILY_BONUS::TYPE_BONUS type) const;
    void Claim_ImgRw();

    bool show = false;
};

}  // namespace orb
