/*
 * Gives GameUI a function that builds the battle pass page on demand, and binds the menu entry
 * that opens it. The page has a progress panel above a scrolling track with one row per tier, a
 * free cell on the left and a VIP cell on the right. Rows are counted from GameManager's data when
 * the page is built, so that data must be loaded by then. The popup finds the widgets of a tier by
 * its index in three parallel lists.
 */
#include "content/kit/kit.h"
#include "content/meta/screen_context.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/bonuses/popup_battle_pass.h"

namespace orb {
namespace {

using namespace kit;

constexpr float kColumn = 290;  ///< From the middle of the track to the middle of a row of cells.
constexpr float kTierHeight = 310;

void AddProgress(Node parent, PopupBattlePass& pass) {
    const auto panel = Panel(parent, tone::kNight).Across(Top, 250, Padding::All(space::kMargin));
    const Node medal = Picture(panel, skin::Round(tone::kGold)).Size(170).At(Left, {36, 6});
    pass.txt_levelbar = Label(medal, "", type::kTitle).Size(130, 110).At({0, 6});

    const auto bar = ProgressBar(panel).Size(640, 72).At(Right, {-50, -36});
    pass.img_bar = bar.fill;
    pass.txt_expbar = bar.label;
    Label(panel, "Win levels!", type::kLabel).At(Right, {-400, 56});
    pass.txt_time = Amount(panel, icon::kClock, "", type::kLabel).At(Right, {-44, 56}).label;
}

// Makes one reward cell. The id counts from 0 while the name counts from 1, so the free cell of
// tier 0 is "Free1". With a width of 300 and its middle 290 from the centre, a cell spans 140 to
// 440: clear of the milestone, which reaches 60, and inside the row's half width of 450.
Item_BattlePass& AddReward(Node row, int tier, bool isVip) {
    const auto view = ItemCell(row, (isVip ? "Vip" : "Free") + std::to_string(tier + 1), icon::kCoin, " ",
                               isVip ? tone::kGold : tone::kBlue)
                          .Size(300, 280)
                          .At({isVip ? kColumn : -kColumn, 0});
    auto& cell = view.Add<Item_BattlePass>();
    cell.id = tier;
    cell.is_vip = isVip;
    cell.img_rw = view.picture;
    cell.txt_rw = view.label;
    cell.lockMark = view.locked;
    cell.claimMark = view.claimed;
    cell.openMark = Tag(view, "CLAIM", tone::kGreen).CenteredOn(Top, {0, -6}).Pulsing();
    view.Bind(cell, &Item_BattlePass::Claim);
    return cell;
}

void AddTier(Node track, int tier, PopupBattlePass& pass) {
    const Node row = Box(track, "Tier").Size(900, kTierHeight);
    const auto addMilestone = [&](Node parent, const Color& line, const Tone& tone) {
        // As tall as the row itself, so that the lines of neighbouring tiers join into one track.
        Picture(parent, {}, line).Size(26, kTierHeight);
        Picture(parent, skin::Round(tone)).Size(120);
    };
    addMilestone(row, color::kGlass, tone::kNight);
    // A second milestone in other colours, exactly over the first. Showing or hiding this group is
    // enough to mark the tier as reached or not.
    const Node reached = Group(row, "Reached");
    addMilestone(reached, color::kGold, tone::kGreen);
    // Added after both milestones, so that the number stays readable over either.
    Label(row, std::to_string(tier + 1), type::kHeading).At({0, 5});

    // The three lists grow together, which keeps index `tier` on the same row in each of them.
    pass.BG_Unlock.push_back(reached);
    pass.List_ItemFree.push_back(AddReward(row, tier, false));
    pass.List_Itemvip.push_back(AddReward(row, tier, true));
}

SceneObject& BuildPage(Node place, GameUI& ui) {
    const auto page = Page(place, "BattlePass", "Pass", tone::kPurple);
    // The screen's own way back and the button on the page both go through Back_BattlePass.
    MakeScreen(page, [&ui] { ui.Back_BattlePass(); });
    page.back.Bind(ui, &GameUI::Back_BattlePass);

    auto& pass = page.Add<PopupBattlePass>();
    AddProgress(page, pass);
    Ribbon(page, "FREE", tone::kBlue).Size(400, 110).CenteredOn(Top, {-kColumn, -370});
    Ribbon(page, "VIP", tone::kGold).Size(400, 110).CenteredOn(Top, {kColumn, -370});

    const auto track = ScrollColumn(page, 0).Fill({.top = 430});
    pass.track = track;
    // The free list alone sets the number of rows, and a VIP cell is made for each of them. An
    // empty list leaves the track bare.
    for (int tier = 0; tier < GameManager::Instance->Data_BatleFree.Count(); ++tier) AddTier(track, tier, pass);
    return page.Object();
}

}  // namespace

void BuildBattlePass(const ScreenContext& context) {
    GameUI& ui = context.ui;
    // The function outlives this call. It captures the GameUI object that `ui` refers to, not the
    // context.
    ui.pn_BattlePass.build = BuildWhenWanted<SceneObject>(
        context.pages, "BattlePassPlace", [&ui](Node place) -> SceneObject& { return BuildPage(place, ui); });
    context.Entry(MenuEntry::Pass).Bind(ui, &GameUI::Btn_BattlePass);
}

}  // namespace orb
