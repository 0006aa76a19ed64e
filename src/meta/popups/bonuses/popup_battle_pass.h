#pragma once

#include "foundation/singleton.h"
#include "meta/data/tables.h"

namespace orb {

class Image;
class ScrollView;
class Text;

enum class Type_Item { lock_, unlock_, claim_ };

/// One reward of the pass: a tier of one of its two rows.
class Item_BattlePass final : public Component {
public:
    int id = 0;
    bool is_vip = false;
    Type_Item type = Type_Item::lock_;

    Ref<Image> img_rw;
    Ref<Text> txt_rw;
    Ref<SceneObject> lockMark;
    Ref<SceneObject> openMark;
    Ref<SceneObject> claimMark;

    void Load_Data();
    void Claim();

    void OnFirstFrame() override { Load_Rw(); }

private:
    const Item& Reward() const;
    std::vector<bool>& Claims() const;
    void Load_Rw();
    void ReportClaim() const;
    void Complete();
};

/// The season's track of tiers. Won levels give experience, and showing this turns it into the next tier.
class PopupBattlePass final : public Singleton<PopupBattlePass> {
public:
    Ref<Text> txt_time;
    Ref<Text> txt_levelbar;
    Ref<Text> txt_expbar;
    Ref<Image> img_bar;
    Ref<ScrollView> track;

    // By tier
    std::vector<Ref<Item_BattlePass>> List_Itemvip;
    std::vector<Ref<Item_BattlePass>> List_ItemFree;
    std::vector<Ref<SceneObject>> BG_Unlock;  ///< Shown once the tier is reached.

    void LoadData();
    void LoadData(int i);

    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void LoadLv_BattlePass();
    void Load_bar();
    Routine ScrollToFirstOpenTier();
};

}  // namespace orb
