#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "sdk/attribution/attribution.h"
#include "sdk/debug/debug_value.h"
#include "sdk/debug/flow_layout_group.h"
#include "sdk/debug/input_elements.h"
#include "support/test_engine.h"

namespace orb {
namespace {

using namespace testing;

using Members = std::vector<DebugMember>;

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
    element.Select(2);
    EXPECT_EQ(element.GetSelectedEnum(), std::nullopt);
    EXPECT_EQ(element.selectedName->text, "Iap");
}

/// Lays children 20 high out in a group of 100 x 100 with gaps of 10. Gives each one's left, top and width.
std::vector<std::array<float, 3>> Flow(Alignment alignment, const std::vector<float>& widths, bool expand = false) {
    SceneObject& group = AddUiChild(Canvas::AddTo(Scene::Create("Canvas")).Object(), "Flow");
    auto& flow = group.Add<FlowLayoutGroup>();
    flow.Spacing = 10;
    flow.childAlignment = alignment;
    flow.ChildForceExpandWidth = expand;
    for (const float width : widths) {
        auto& element = AddUiChild(group, "Item").Add<LayoutElement>();
        element.width = {.preferred = width, .flexible = group.ChildCount() == 1};
        element.height.preferred = 20;
    }
    UpdateLayouts();
    std::vector<std::array<float, 3>> places;
    for (SceneObject* item : group.Children()) {
        const Rect rect = RectTransform::Of(*item).LocalRect();
        places.push_back(
            {item->LocalPosition().x + rect.min.x + 50, 50 - item->LocalPosition().y - rect.Max().y, rect.size.x});
    }
    return places;
}

TEST(FlowLayoutTest, WrapsAlignsAndExpands) {
    TestEngine game;
    using Places = std::vector<std::array<float, 3>>;
    EXPECT_EQ(Flow(Alignment::TopLeft, {40, 50, 500}), (Places{{0, 0, 40}, {50, 0, 50}, {0, 30, 100}}));
    EXPECT_EQ(Flow(Alignment::Center, {40, 52}), (Places{{30, 25, 40}, {24, 55, 52}}));
    EXPECT_EQ(Flow(Alignment::BottomRight, {40, 40, 40}), (Places{{60, 50, 40}, {10, 80, 40}, {60, 80, 40}}));
    EXPECT_EQ(Flow(Alignment::TopRight, {30, 30, 60}, true), (Places{{0, 0, 60}, {70, 0, 30}, {0, 30, 60}}));
}

}  // namespace
}  // namespace orb
