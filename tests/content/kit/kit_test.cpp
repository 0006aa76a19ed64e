/*
 * Builds the kit's widgets on an empty canvas and checks them from outside, by their rectangles on
 * screen, the texts and controls on show, and what taps do. Sizes are set in canvas units but
 * measured in pixels, so expected numbers are half of those set. Changes to a widget are followed
 * by a frame or a wait before its rectangle is read, as layout and easing need frames to take
 * effect.
 */
#include "content/kit/kit.h"

#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game_support/game_test.h"

namespace orb::kit {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Kit : public GameTest {
protected:
    /// An empty portrait canvas, at two units to the pixel.
    Node Open() {
        // Tests get the child named SafeArea, not the canvas itself, so what they add hangs below
        // that node.
        LaunchScene([] { PortraitCanvas(Scene::Create("Canvas")); });
        return *Scene::Find("SafeArea");
    }

    static Rect PixelsOf(Node node) { return node.Transform().WorldRect(); }
    static bool IsWithin(Node node, const Rect& area) {
        const Rect rect = PixelsOf(node);
        // Edges that touch count as within, but there is no tolerance for rounding.
        return rect.min.x >= area.min.x && rect.min.y >= area.min.y && rect.Max().x <= area.Max().x &&
               rect.Max().y <= area.Max().y;
    }
};

TEST_F(Kit, PopupEasesInDuringAPauseAndShieldsTheScreenFromItsFirstFrame) {
    const Node canvas = Open();
    MainButton(canvas, "Play").At(Bottom);
    const auto popup = Popup(canvas, "Pause", "Paused").Hidden();
    QuietButton(popup, "Don't go");
    // With game time stopped, the popup can only reach its full size if its easing runs on
    // unscaled time.
    Time::SetScale(0);

    // The second round shows that a popup opened again starts small again, instead of keeping the
    // size it had reached.
    for (int opening = 0; opening < 2; ++opening) {
        popup.Object().SetActive(true);
        // No frame has run since the popup was activated, so the shield may not depend on an
        // update.
        EXPECT_FALSE(game->CanTap("Play"));
        game->RunFrame();
        EXPECT_LT(PixelsOf(popup.card).size.x, 400);
        game->Wait(0.5);
        // The full card is 900 units wide, which is 450 pixels.
        EXPECT_NEAR(PixelsOf(popup.card).size.x, 450, 0.01);
        EXPECT_THAT(game->Controls(), ElementsAre("DontGo"));
        popup.Object().SetActive(false);
        game->RunFrame();
    }
}

TEST_F(Kit, OversizedPopupShrinksIntoTheSafeAreaWhileItsDimmerCoversTheScreen) {
    const Node canvas = Open();
    Screen::SetUnsafeInsets({.bottom = 30, .top = 80});
    // The first size is too high, at 1500 pixels, and the second too wide, at 800, so each
    // direction has to shrink the card by itself.
    for (const Vector2& size : {Vector2(900, 3000), Vector2(1600, 300)}) {
        const auto popup = Popup(canvas, "Large", "Large", {.width = size.x});
        Box(popup).Height(size.y);
        const auto close = popup.CloseButton();
        game->Wait(0.5);
        for (const Node part : {popup.card, Node(close), Node(popup.title)}) {
            EXPECT_TRUE(IsWithin(part, Screen::SafeArea())) << part.Object().name << " at width " << size.x;
        }
        // Unlike the card, the dimmer is measured against the whole screen, insets included.
        EXPECT_NEAR(PixelsOf(*Scene::Find("Dimmer")).size.y, Screen::Height(), 0.01);
    }
}

TEST_F(Kit, LongLabelWrapsInsideItsCardAndMakesItHigher) {
    const auto popup = Popup(Open(), "Note", "");
    const auto label = Label(Column(popup), "Short", type::kBody);
    game->Wait(0.5);
    const float shortHeight = PixelsOf(popup.card).size.y;

    label->text = "A sentence that is a good deal longer than any card is wide, and so has to take several lines.";
    game->RunFrame();
    EXPECT_TRUE(IsWithin(label, PixelsOf(popup.card)));
    // Half the type size in units is that size in pixels, so the card must grow by more than the
    // height of the letters.
    EXPECT_GT(PixelsOf(popup.card).size.y, shortHeight + type::kBody.size / 2);
}

TEST_F(Kit, PinnedLabelStaysInItsCornerWhenItPulses) {
    const auto label = Label(Open(), "A hint in the corner").At(BottomLeft, {40, 40}).Pulsing();
    game->Wait(0.03);
    // The offset of 40 units puts the left edge at 20 pixels; a pulse that scaled the label about
    // its middle would shift that edge.
    EXPECT_NEAR(PixelsOf(label).min.x, 20, 1);
}

TEST_F(Kit, OfferShowsOneMarkAtATimeAndClosesTheGapWithoutAny) {
    const auto offer = OfferButton(Open(), "Claim");
    const Ref<Image> ad = offer.adMark;
    game->Wait(0.1);
    EXPECT_TRUE(ad->IsRunning());
    // The mark takes room on the left and pushes the label right of the middle, which is at 270
    // pixels.
    EXPECT_GT(PixelsOf(offer.label).Center().x, 280);

    offer.ticketMark.Object().SetActive(true);
    game->RunFrame();
    EXPECT_FALSE(ad->IsRunning());

    // With both marks gone the label has to return to the middle, with no space kept for either.
    offer.ticketMark.Hidden();
    offer.adMark.Hidden();
    game->RunFrame();
    EXPECT_NEAR(PixelsOf(offer.label).Center().x, 270, 0.5);
}

TEST_F(Kit, TabsAndTogglesFollowTaps) {
    const Node column = Column(Open());
    const auto tabs = Tabs(column, {{"Balls"}, {"Trails"}});
    // No tab has this index, so a callback that never came can't pass for a choice.
    int chosen = -1;
    tabs.bar->onChosen.Subscribe(tabs.bar.Get(), [&](int index) { chosen = index; });
    bool isOn = false;
    // The state lives in the test: the toggle reads it through one callback and flips it through
    // the other, so "ON" appears only if it reads again after the tap.
    Toggle(column, "Music").Showing([&] { return isOn; }).Bind(column.Object(), [&] { isOn = !isOn; });
    game->Wait(0.1);
    EXPECT_THAT(game->Texts(), ElementsAre("Balls", "Trails", "OFF"));

    game->Tap("Trails");
    game->Tap("Music");
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(tabs.bar->lights[0]->IsActive());
    EXPECT_TRUE(tabs.bar->lights[1]->IsActive());
    EXPECT_THAT(game->Texts(), ElementsAre("Balls", "Trails", "ON"));
}

TEST_F(Kit, ToastComesAndGoesDuringAPauseWithoutTakingThePointer) {
    const Node canvas = Open();
    IconButton(canvas, "Under", icon::kPlay).At(Center);
    // The toast shares the button's place, so a toast that caught the pointer would block the tap
    // checked below.
    const auto toast = Toast(canvas).At(Center);
    Time::SetScale(0);

    toast->Show("Saved", 1);
    game->Wait(0.5);
    EXPECT_THAT(game->Texts(), Contains("Saved"));
    EXPECT_TRUE(game->CanTap("Under"));
    // This brings the wait to 1.5 seconds, past the one second asked for, though game time has
    // stood still throughout.
    game->Wait(1);
    EXPECT_THAT(game->Texts(), IsEmpty());
}

}  // namespace
}  // namespace orb::kit
