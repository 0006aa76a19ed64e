/*
 * Pushes raw input events and checks what a game sees of them frame by frame. Events pushed
 * together may be spread over several frames, so that a quick press and release are not lost. The
 * fixture is itself a TestEngine, so its tests push events, call RunFrames or TracePointer, and
 * then read the state of the latest frame from Input.
 */
#include "engine/platform/input.h"

#include "support/matchers.h"
#include "support/test_engine.h"

namespace orb {
namespace {

struct InputTest : testing::Test, TestEngine {
    /// The pointer over the next frames: P for pressed, H held, R released, - idle; each with its x.
    std::string TracePointer(int frames) {
        std::string trace;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            const PointerState pointer = Input::Pointer();
            // A release frame is no longer held but still counts, as it carries the pointer's last
            // position.
            if (!pointer.held && !pointer.released) {
                trace += "- ";
            } else {
                // The order matters: a press is told before a hold, and R is what remains.
                trace += fmt::format("{}{} ", pointer.pressed ? 'P' : pointer.held ? 'H' : 'R', pointer.position.x);
            }
        }
        return trace;
    }
};

TEST_F(InputTest, MouseGesturesWithinOneFrameArriveWholeAndInOrder) {
    for (const float x : {10.0f, 50.0f}) {
        Input::Push(MouseButtonEvent{MouseButton::Left, true, {x, 0}});
        Input::Push(MouseMoveEvent{{x + 5, 0}, {5, 0}});
        Input::Push(MouseButtonEvent{MouseButton::Left, false, {x + 5, 0}});
    }
    // Each press gets a frame of its own, while the move joins the release after it, so two clicks
    // take four frames and the fifth is idle.
    EXPECT_EQ(TracePointer(5), "P10 R15 P50 R55 - ");
}

TEST_F(InputTest, TouchesWithinOneFrameArriveWholeAndInOrder) {
    for (const int finger : {1, 2}) {
        Input::Push(TouchEvent{finger, TouchPhase::Began, {finger * 10, 0}});
        Input::Push(TouchEvent{finger, TouchPhase::Ended, {finger * 10 + 5, 0}});
    }
    EXPECT_EQ(TracePointer(5), "P10 R15 P20 R25 - ");
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ASecondFingerIsListedButNeverBecomesThePointer) {
    Input::Push(TouchEvent{1, TouchPhase::Began, {10, 0}});
    Input::Push(TouchEvent{2, TouchPhase::Began, {90, 0}});
    Input::Push(TouchEvent{2, TouchPhase::Moved, {92, 0}});
    Input::Push(TouchEvent{2, TouchPhase::Moved, {95, 1}});
    // The first frame takes both touches down; the second finger's moves wait for the next one.
    EXPECT_EQ(TracePointer(2), "P10 H10 ");
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    // Both moves fall into one frame and add up: from {90, 0} by way of {92, 0} to {95, 1}.
    EXPECT_EQ(Input::Touches()[1].deltaPosition, Vector2(5, 1));

    Input::Push(TouchEvent{1, TouchPhase::Ended, {10, 0}});
    // The pointer goes idle although the second finger is still down; that finger does not take
    // over.
    EXPECT_EQ(TracePointer(2), "R10 - ");
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerStaysIgnoredUntilItLifts) {
    Input::SetMultiTouchEnabled(false);
    Input::Push(TouchEvent{1, TouchPhase::Began, {10, 0}});
    Input::Push(TouchEvent{2, TouchPhase::Began, {90, 0}});
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 1);

    Input::Push(TouchEvent{1, TouchPhase::Ended, {10, 0}});
    RunFrames();
    // The first finger is gone, but a move of the ignored one must not bring it in as a new touch.
    Input::Push(TouchEvent{2, TouchPhase::Moved, {80, 0}});
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TypingAndBackspaceKeepTheirOrder) {
    const KeyEvent backspace{Key::Backspace, true};
    // The second press comes without a release between, so it has to count as a repeat.
    for (const InputEvent& event : std::vector<InputEvent>{TextEvent{"a"}, TextEvent{"b"}, backspace, backspace,
                                                           KeyEvent{Key::Backspace, false}, TextEvent{"é"}}) {
        Input::Push(event);
    }
    std::string trace;
    while (Input::HasPendingEvents()) {
        RunFrames();
        const ButtonState key = Input::Keyboard(Key::Backspace);
        // One section for each frame: typed text, then < for a press and ~ for a repeat. Both
        // letters share a frame, each backspace gets its own, and the last text arrives with the
        // release. If text and key shared a frame, a reader could not tell which came first.
        trace += Input::TypedText() + (key.pressed ? "<" : "") + (key.repeated ? "~" : "") + "|";
    }
    EXPECT_EQ(trace, "ab|<|~|é|");
}

TEST_F(InputTest, AReleaseInTheBackgroundIsSeenOnReturn) {
    Input::Push(MouseButtonEvent{MouseButton::Left, true, {10, 0}});
    RunFrames();
    engine.SetInBackground(true);
    Input::Push(MouseButtonEvent{MouseButton::Left, false, {10, 0}});
    // These frames must not use up the release, or the button would seem to vanish without an R.
    RunFrames(3);
    engine.SetInBackground(false);
    EXPECT_EQ(TracePointer(2), "R10 - ");
}

}  // namespace
}  // namespace orb
