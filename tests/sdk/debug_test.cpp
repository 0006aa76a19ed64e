/*
 * Checks the debug tools in isolation: the text dump of nested values, the enum picker, the
 * category group, the panel's sample dialog and the flow layout. Tests that need scene objects
 * create a TestEngine first and build a small scene by hand, wiring up text and template fields
 * that the elements then fill in. The two helper functions, Knot and Flow, turn a structure or a
 * list of widths into something that can be compared with literal results.
 */
#include <gmock/gmock.h>

#include "engine/scene/edit_scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "sdk/attribution/attribution.h"
#include "sdk/debug/canvas_sdk_debugger.h"
#include "sdk/debug/debug_value.h"
#include "sdk/debug/flow_layout_group.h"
#include "sdk/debug/input_elements.h"
#include "sdk/debug/panel_elements.h"
#include "support/test_engine.h"

namespace orb {
namespace {

using namespace testing;

using Members = std::vector<DebugMember>;

// The members are made by a callback, not up front. That matters because the list holds another
// Knot with the same identity: built eagerly, this function would call itself without end. The
// repeated pointer is what lets the dump recognise the circle.
DebugValue Knot(const int* identity) {
    return DebugValue::Object("Knot", identity, [identity] {
        return Members{{"none", {}},
                       {"list", DebugValue::List([=] {
                            return Members{{"", DebugValue::Text("a")}, {"", Knot(identity)}};
                        })},
                       {"map", DebugValue::Map([] {
                            return Members{{"k", DebugValue::Flag(true)}};
                        })}};
    });
}

// One value covers each shape: an empty member prints as null, unnamed list items are numbered
// from [0], and the second item, which has the identity of its own parent, prints a marker in
// place of its members.
TEST(DumpTest, SpellsOutCollectionsAndStopsAtACircle) {
    const int identity = 0;
    EXPECT_EQ(ClassUtility::GetStringDebugData(Knot(&identity)),
              "none: null\nlist: [\n\t[0]: \"a\"\n\t[1]: \n\t\tKnot: <circular-reference>\n]\n"
              "map: {\n\tkey: \"k\"\n\tvalue: True\n}");
}

TEST(EnumElementTest, ShowsTheChosenValueAndHasNoneOutOfRange) {
    TestEngine game;
    auto& element = Scene::Create("Choice").Add<DebuggerElementEnum<ECampaignType>>();
    element.selectedName = element.Object().Add<Text>();
    element.Init(ECampaignType::Iap, {ECampaignType::Ads, ECampaignType::Iap});
    EXPECT_EQ(element.GetSelectedEnum(), ECampaignType::Iap);
    // Two values were offered, so the valid positions are 0 and 1. Position 2 leaves no chosen
    // value, yet the label keeps the last valid name.
    element.Select(2);
    EXPECT_EQ(element.GetSelectedEnum(), std::nullopt);
    EXPECT_EQ(element.selectedName->text, "Iap");
}

/// As many fields as `count` says when it is asked.
struct Counted final : DebuggerCategoryT<Counted> {
    explicit Counted(const int& count) : count(count) {}
    std::vector<DebuggerField> Fields() const override {
        return std::vector<DebuggerField>(static_cast<size_t>(count), DebuggerField{"Field", "value"});
    }
    std::vector<DebuggerButton> Buttons() const override { return {{"Press", nullptr}}; }
    // A reference, so a later change to the caller's variable shows up at the next call of Fields.
    // The variable must outlive the category.
    const int& count;
};

// The group draws into a grid that it does not own and that already has a child. Since the grid is
// not below the holder, destroying the holder would not by itself remove the drawn rows; the group
// has to take them away and leave "Foreign" in place.
TEST(CategoryGroupTest, RedrawsOnActivationAndTakesAwayOnlyWhatItMade) {
    TestEngine game;
    SceneObject& grid = Scene::Create("Grid");
    grid.AddChild("Foreign");
    SceneObject& holder = Scene::Create("Group");
    auto& group = holder.Add<DebuggerCategoryGroup>();
    group.txtCategoryName = holder.Add<Text>();
    group.grid = grid;
    // The template builds the title and value texts itself, as the field element has to find both
    // set when the group fills it in.
    group.debuggerElementField = {"Field", [](SceneObject& root) {
                                      auto& field = root.Add<DebuggerElementField>();
                                      field.title = root.AddChild("Title").Add<Text>();
                                      field.value = root.AddChild("Value").Add<Text>();
                                  }};
    group.btnTemplate = {"Button", [](SceneObject& root) {
                             root.Add<Button>();
                             root.AddChild("Label").Add<Text>();
                         }};
    // Frames run before the names are read, so the list reflects the state after pending scene
    // work.
    const auto shown = [&] {
        game.RunFrames();
        std::vector<std::string> names;
        for (const SceneObject* child : grid.Children()) names.push_back(child->name);
        return names;
    };

    int count = 2;
    group.Set(std::make_unique<Counted>(count));
    EXPECT_EQ(group.txtCategoryName->text, "Counted");
    EXPECT_THAT(shown(), ElementsAre("Foreign", "Field", "Field", "Press"));
    count = 1;
    // While the holder is inactive the new count of 1 has no effect and both old fields stay.
    // Activation then replaces the rows instead of adding to them: one "Field", not three.
    holder.SetActive(false);
    EXPECT_THAT(shown(), ElementsAre("Foreign", "Field", "Field", "Press"));
    holder.SetActive(true);
    EXPECT_THAT(shown(), ElementsAre("Foreign", "Field", "Press"));
    holder.Destroy();
    EXPECT_THAT(shown(), ElementsAre("Foreign"));
}

TEST(PanelAuthoringTest, TheSampleTextShowsOnlyWhileThePanelIsAuthored) {
    TestEngine game;
    // Never shown, so that it needs no lists.
    const auto build = [] {
        auto& panel = Scene::Create("Panel").SetActive(false).Add<CanvasSdkDebugger>();
        // The dialog starts inactive, so finding it active later proves that the call itself
        // opened it.
        SceneObject& dialog = panel.Object().AddChild("Dialog").SetActive(false);
        panel.dialogStringInfo = dialog.Add<DialogStringInfo>();
        panel.dialogStringInfo->txtTitle = dialog.AddChild("Title").Add<Text>();
        panel.dialogStringInfo->txtMessage = dialog.AddChild("Message").Add<Text>();
        return Ref<CanvasSdkDebugger>(&panel);
    };
    {
        // Authoring lasts as long as this object. The second panel is built after the block ends,
        // and there the same call leaves the dialog closed.
        EditScene authoring;
        const Ref<CanvasSdkDebugger> panel = build();
        panel->TestShowStringInfo();
        EXPECT_TRUE(panel->dialogStringInfo->Object().IsActive());
        EXPECT_EQ(panel->dialogStringInfo->txtTitle->text, "Test Title");
        EXPECT_EQ(panel->dialogStringInfo->txtMessage->text, "This is a test content for the string info dialog.");
    }
    const Ref<CanvasSdkDebugger> played = build();
    played->TestShowStringInfo();
    EXPECT_FALSE(played->dialogStringInfo->Object().IsActive());
}

/// Lays children 20 high out in a group of 100 x 100 with gaps of 10. Gives each one's left, top and width.
std::vector<std::array<float, 3>> Flow(Alignment alignment, const std::vector<float>& widths, bool expand = false) {
    // The results are in child order, not row order, and top is measured downwards from the upper
    // edge of the group.
    SceneObject& group = AddUiChild(Canvas::AddTo(Scene::Create("Canvas")).Object(), "Flow");
    auto& flow = group.Add<FlowLayoutGroup>();
    flow.Spacing = 10;
    flow.childAlignment = alignment;
    flow.ChildForceExpandWidth = expand;
    for (const float width : widths) {
        auto& element = AddUiChild(group, "Item").Add<LayoutElement>();
        // The count is read after the child was added, so it is 1 for the first child alone. Only
        // that one is flexible and can take up spare width.
        element.width = {.preferred = width, .flexible = group.ChildCount() == 1};
        element.height.preferred = 20;
    }
    // Positions and sizes are read back below, so the layout has to be worked out first.
    UpdateLayouts();
    std::vector<std::array<float, 3>> places;
    for (SceneObject* item : group.Children()) {
        const Rect rect = RectTransform::Of(*item).LocalRect();
        // Local positions are relative to the middle of the group. Adding 50, half its size, gives
        // the distance from the left edge; subtracting the item's upper edge from 50 gives the
        // distance from the top.
        places.push_back(
            {item->LocalPosition().x + rect.min.x + 50, 50 - item->LocalPosition().y - rect.Max().y, rect.size.x});
    }
    return places;
}

TEST(FlowLayoutTest, WrapsAlignsAndExpands) {
    TestEngine game;
    using Places = std::vector<std::array<float, 3>>;
    // 40 + 10 + 50 fills exactly 100 and stays on one row. The third child starts a row at 20 + 10
    // = 30 and is cut from 500 to 100.
    EXPECT_EQ(Flow(Alignment::TopLeft, {40, 50, 500}), (Places{{0, 0, 40}, {50, 0, 50}, {0, 30, 100}}));
    // 40 + 10 + 52 = 102 does not fit, so there are two rows, 50 high together, starting at (100 -
    // 50) / 2 = 25. Each row is centred by itself: (100 - 40) / 2 = 30 and (100 - 52) / 2 = 24.
    EXPECT_EQ(Flow(Alignment::Center, {40, 52}), (Places{{30, 25, 40}, {24, 55, 52}}));
    // With bottom alignment the short row is the upper one: the first child stands alone and the
    // last two share the lowest row, still in order from left to right.
    EXPECT_EQ(Flow(Alignment::BottomRight, {40, 40, 40}), (Places{{60, 50, 40}, {10, 80, 40}, {60, 80, 40}}));
    // The first row needs 30 + 10 + 30 = 70, and the flexible first child takes the spare 30 to
    // become 60 wide. The last child is not flexible and keeps its 60, but its row starts at the
    // left edge, not at 40.
    EXPECT_EQ(Flow(Alignment::TopRight, {30, 30, 60}, true), (Places{{0, 0, 60}, {70, 0, 30}, {0, 30, 60}}));
}

}  // namespace
}  // namespace orb
