/*
 * Drives the UI through a simulated finger, mouse and keyboard and checks what gets clicked,
 * focused or scrolled. Buttons note their names in one list as they are clicked, and the list of
 * pressable controls is held against what a tap really does. The scroll tests build on the same
 * fixture but hide its button. Boxes are given in canvas units, touches in pixels of half that
 * number, with y counted from the bottom.
 */
#include "canvas_fixture.h"
#include "engine/render/scene_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/inspection.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace orb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiPointer : public CanvasFixture {
protected:
    Button& Counted(SceneObject& object) {
        // Bound to `game`, which outlives the scene's objects, so the binding lasts as long as the
        // button. The name is copied into the lambda.
        return object.Add<Button>().Bind(game, [this, name = object.name] { clicks.push_back(name); });
    }
    static std::vector<std::string> Pressable() {
        std::vector<std::string> names;
        for (const PressableControl& control : PressableControls()) names.push_back(control.name);
        return names;
    }

    std::vector<std::string> clicks;
    SceneObject& panel = Box(root, {0, 0}, {1080, 1920}, "Panel");
    Button& play = Counted(Box(panel, {200, 200}, {400, 200}, "Play"));
    // The middle of Play in pixels: (200 + 400 / 2) / 2 = 200 and (200 + 200 / 2) / 2 = 150.
    const Vector2 onPlay{200, 150};
};

TEST_F(UiPointer, ClickRunsTheBindingsOfLivingOwnersInOrder) {
    SceneObject& gone = Scene::Create("Gone");
    play.Bind(gone, [&] { clicks.push_back("gone"); }).Bind(game, [&] { clicks.push_back("second"); });
    // Lies over the whole button, so the press meets the icon first and has to find its way up to
    // the button.
    Box(play.Object(), {0, 0}, {400, 200}, "Icon").Add<Image>();
    gone.DestroyNow();
    // Clicks must work while the game is paused.
    Time::SetScale(0);

    finger.Press(onPlay);
    EXPECT_TRUE(play.IsPressed());
    EXPECT_THAT(clicks, IsEmpty());
    finger.Lift();
    EXPECT_THAT(clicks, ElementsAre("Play", "second"));
}

TEST_F(UiPointer, PressThatEndsBadlyIsNoClick) {
    const Action interruptions[] = {
        [&] { finger.MoveTo({500, 800}); },  [&] { finger.Cancel(); },
        [&] { play.interactable = false; },  [&] { panel.SetActive(false); },
        [&] { UiInput::SetEnabled(false); },
    };
    for (const Action& interrupt : interruptions) {
        finger.Press(onPlay);
        // Without a press that took hold, the missing click would prove nothing.
        ASSERT_TRUE(play.IsPressed());
        interrupt();
        finger.Lift();
        EXPECT_FALSE(play.IsPressed());
        // Undoes whichever interruption ran, so the next one starts from the same state.
        play.interactable = true;
        panel.SetActive(true);
        UiInput::SetEnabled(true);
    }
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(UiPointer, GroupsAndBlockersDecideWhatCanBePressed) {
    auto& group = panel.Add<CanvasGroup>();
    const auto expect = [&](bool pressable, bool overUi) {
        clicks.clear();
        finger.Tap(onPlay);
        // The bool stands for a count: one click and one pressable control, or none.
        EXPECT_EQ(clicks.size(), pressable);
        EXPECT_EQ(Pressable().size(), pressable);
        EXPECT_EQ(UiInput::IsOverUi(onPlay), overUi);
    };
    expect(true, true);
    group.interactable = false;
    // A group that is not interactable still covers what lies behind it, whereas one that lets
    // rays through, or has an alpha of 0, does not.
    expect(false, true);
    group.interactable = true;
    group.blocksRaycasts = false;
    expect(false, false);
    group.blocksRaycasts = true;
    group.alpha = 0;
    expect(false, false);
    group.alpha = 1;

    Canvas& cover = Canvas::AddTo(Scene::Create("Cover"), {.sortingOrder = 1});
    // Nothing is drawn here, yet the area takes the touch from Play while its canvas sorts in
    // front.
    cover.Object().Add<HitArea>();
    expect(false, true);
    cover.sortingOrder = -1;
    expect(true, true);
}

TEST_F(UiPointer, BackdropIsOfferedWhereThePopupLeavesItFree) {
    Counted(Box(root, {0, 0}, {1080, 1920}, "Backdrop"));
    Box(root, {100, 500}, {880, 900}, "Card").Add<Image>();
    const auto controls = PressableControls();
    ASSERT_EQ(controls.size(), 1u);
    // The card covers pixels 50 to 490 by 250 to 700 and so the middle of the backdrop. The center
    // offered must lie outside it, while the tap at {270, 480} lands on the card.
    finger.Tap(controls[0].center);
    finger.Tap({270, 480});
    EXPECT_THAT(clicks, ElementsAre("Backdrop"));
}

TEST_F(UiPointer, TurnedButtonIsHitByItsTrueShape) {
    play.Object().SetLocalRotation(Euler(0, 0, 45));
    // Both points are about 92 pixels from the middle. Along the turned long side that is within
    // the half width of 100; across it, it is beyond the half height of 50. An upright bounding
    // box, reaching about 106 each way, would take in both.
    EXPECT_TRUE(UiInput::IsOverUi(onPlay + Vector2(65, 65)));
    EXPECT_FALSE(UiInput::IsOverUi(onPlay + Vector2(65, -65)));
    play.Object().SetLocalScale(kZero);
    EXPECT_FALSE(UiInput::IsOverUi(onPlay));
}

TEST_F(UiPointer, BindingMayDestroyTheWholeCanvas) {
    // Runs after the binding that notes "Play", and destroys the button in the middle of its own
    // click. The second tap then finds nothing.
    play.Bind(game, [&] { root.DestroyNow(); });
    finger.Tap(onPlay);
    finger.Tap(onPlay);
    EXPECT_THAT(clicks, ElementsAre("Play"));
}

TEST_F(UiPointer, WorldCanvasIsHitThroughTheCamera) {
    const auto& camera = Scene::Create("Camera").Add<SceneCamera>();
    SceneObject& sign = Scene::Create("Sign", {1, 2, 10}).SetLocalScale(Vector3(0.01f)).SetRotation(Euler(0, 30, 0));
    Canvas::AddTo(sign, {.mode = CanvasMode::World});
    Counted(sign);

    const Vector2 center(camera.WorldToScreenPoint(sign.Position()));
    finger.Tap(center + Vector2(60, 0));
    finger.Tap(center + Vector2(20, 20));
    EXPECT_THAT(clicks, ElementsAre("Sign"));
    EXPECT_LT(distance(PressableControls().back().center, center), 0.1f);
    // Negating all three coordinates leaves x / z and y / z as they were, so behind the camera the
    // sign would project to the same spot. Its depth has to rule it out.
    sign.SetPosition({-1, -2, -10});
    EXPECT_THAT(Pressable(), ElementsAre("Play"));
}

TEST_F(UiPointer, TextFieldTakesKeysOnlyWhileFocused) {
    auto& field = TextField::AddTo(Box(root, {0, 1000}, {400, 100}));
    field.characterLimit = 3;
    std::string submitted;
    field.onSubmit.Subscribe(&game, [&](const std::string& text) { submitted = text; });
    const auto send = [&](std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Input::Push(event);
        game.RunFrames(6);
    };

    finger.Tap({100, 525});
    // é takes two bytes in UTF-8, so the limit and Backspace are tried on a character longer than
    // a byte.
    send({TextEvent{"a1éz"}, KeyEvent{Key::Backspace, true}, KeyEvent{Key::Backspace, false}});
    EXPECT_THAT(VisibleTexts(), ElementsAre("a1"));
    field.digitsOnly = true;
    // The filter drops the x but leaves the "a" typed before it was switched on. Enter submits and
    // gives up the focus.
    send({TextEvent{"x7"}, KeyEvent{Key::Enter, true}, KeyEvent{Key::Enter, false}});
    EXPECT_EQ(submitted, "a17");
    EXPECT_FALSE(Input::IsTextInputActive());

    finger.Tap({100, 525});
    // Tapping elsewhere takes the focus away, so the Backspace below must not reach the field.
    finger.Tap(onPlay);
    send({KeyEvent{Key::Backspace, true}});
    EXPECT_EQ(field.text, "a17");
}

TEST_F(UiPointer, ImmediateControlsLastAsLongAsTheyAreAskedFor) {
    struct Stepper : Component {
        int value = 0;
        void OnFrame() override {
            ImmediateGui::Label({0, 0, 100, 40}, std::to_string(value));
            if (ImmediateGui::Button({100, 0, 40, 40}, "+")) ++value;
        }
    };
    auto& stepper = root.Add<Stepper>();
    game.RunFrames();
    // These rectangles count from the top: y = 940 is 20 pixels below the upper edge of 960, in
    // the middle of the button. The second tap meets the label and adds nothing.
    finger.Tap({120, 940});
    finger.Tap({50, 940});
    EXPECT_THAT(VisibleTexts(), ElementsAre("1", "+"));
    // With OnFrame no longer asking for them, the controls vanish.
    stepper.SetEnabled(false);
    game.RunFrames();
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

/// A list 400 pixels high over content of 2000, with a button at its top and one out of sight.
class UiScroll : public UiPointer {
protected:
    UiScroll() {
        play.Object().SetActive(false);
        // 4000 units are 2000 pixels, which leaves 2000 - 400 = 1600 to scroll. At the start First
        // shows at y 500 to 800, while Hidden lies at 200 to 350, below the list's lower edge at
        // 400.
        list.content->SetSize(kVertical, 4000);
        Counted(Box(list.content->Object(), {0, 3400}, {1080, 600}, "First"));
        Counted(Box(list.content->Object(), {0, 2800}, {1080, 300}, "Hidden"));
    }
    float Scrolled() const { return list.content->AnchoredPosition().y / 2; }

    // Set up before the constructor's body runs, which already fills its content.
    ScrollView& list = ScrollView::AddTo(Box(root, {0, 800}, {1080, 800}), kVertical);
};

TEST_F(UiScroll, ShakyTapClicksButADragDoesNot) {
    // A shift of 3 by 4 pixels is 5 in length, little enough to remain a tap.
    finger.Drag({270, 600}, {273, 604}, 3);
    EXPECT_THAT(clicks, ElementsAre("First"));
    EXPECT_EQ(Scrolled(), 0);

    finger.Press({270, 600});
    finger.MoveTo({270, 640}, 5);
    // The finger rests before it lifts, so no speed is left and the content stays at 40.
    game.RunFor(0.5);
    finger.Lift();
    game.RunFor(1);
    EXPECT_NEAR(Scrolled(), 40, 0.1);
    // Meets Hidden where the list cuts it off: what is out of view must not be clicked.
    finger.Tap({270, 300});
    EXPECT_THAT(clicks, ElementsAre("First"));
    EXPECT_THAT(Pressable(), ElementsAre("First"));
}

/// Also on a machine so slow that its frames are longer than the game lets its clock move in one.
TEST_F(UiScroll, FlickCoastsAlikeAtAnyFrameRate) {
    std::vector<float> rests;
    for (const int fps : {6, 30, 120}) {
        game.fps = fps;
        list.SetNormalizedPosition(0);
        // 2, 10 and 40 moves: their number grows with the frame rate, so the flick itself stays
        // comparable.
        finger.Drag({270, 450}, {270, 750}, fps / 3);
        game.RunFor(4);
        EXPECT_EQ(list.Velocity(), 0);
        rests.push_back(Scrolled());
    }
    // The finger moved 300 pixels; the rest is coasting.
    EXPECT_GT(rests[0], 500);
    EXPECT_NEAR(rests[0], rests[2], 5);
    EXPECT_NEAR(rests[1], rests[2], 5);
}

TEST_F(UiScroll, TouchCatchesMovingContentWithoutClicking) {
    finger.Drag({270, 600}, {270, 660}, 4);
    finger.Tap({270, 750});
    const float caught = Scrolled();
    game.RunFor(1);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(UiScroll, SpringsBackFromBothEnds) {
    finger.Press({270, 750});
    finger.MoveTo({270, 450}, 10);
    // Pulled 300 pixels past the top, the content follows by less than half. Below zero means
    // beyond the start.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    finger.Lift();
    game.RunFor(1);
    EXPECT_EQ(Scrolled(), 0);

    list.SetNormalizedPosition(0.9f);
    // From 0.9 * 1600 = 1440 the drag reaches 1540 at most, so it takes the coasting to get to the
    // end at 1600.
    finger.Drag({270, 450}, {270, 550}, 2);
    game.RunFor(1.5);
    EXPECT_EQ(list.NormalizedPosition(), 1);
    EXPECT_NEAR(Scrolled(), 1600, 0.01);
}

TEST_F(UiScroll, WheelScrollsWithinTheEnds) {
    // The wheel event carries no position, so the mouse has to be over the list first.
    Input::Push(MouseMoveEvent{{270, 600}});
    Input::Push(WheelEvent{-2});
    game.RunFrames(2);
    EXPECT_GT(Scrolled(), 50);
    Input::Push(WheelEvent{9});
    game.RunFrames();
    // Far more than the way back, yet one frame later the list stands exactly at its start, with
    // no spring to wait for.
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(UiScroll, SidewaysViewReportsDragsAndAllowsForScaledContent) {
    struct Listener : Component, DragHandler {
        std::string heard;
        void OnDragBegin(const PointerEvent&) override { heard += "begin "; }
        void OnDragEnd(const PointerEvent&) override { heard += "end"; }
    };
    auto& pages = ScrollView::AddTo(Box(root, {0, 0}, {1080, 400}), kHorizontal);
    pages.content->SetSize(kHorizontal, 2000).Object().SetLocalScale(Vector3(1.5f));
    const auto& listener = pages.Object().Add<Listener>();

    finger.Drag({400, 100}, {300, 100}, 10);
    EXPECT_EQ(listener.heard, "begin end");
    // Scaled by 1.5, the content is 1500 pixels wide and can travel 1500 - 540 = 960, of which 100
    // pixels are 0.104.
    EXPECT_GT(pages.NormalizedPosition(), 0.1f);
    pages.SetNormalizedPosition(1);
    // The scaled right edge must meet the screen's; reckoning with the unscaled width would stop
    // short of it.
    EXPECT_NEAR(pages.content->WorldRect().Max().x, 540, 0.01);
}

}  // namespace
}  // namespace orb
