/*
 * Feeds finger events into the game frame by frame and checks which one-finger and two-finger
 * gestures come out, and what the touch handler remembers of them. The fixture subscribes to six
 * gesture events and writes each report with its position into one string, so a single comparison
 * covers kind, place and order.
 */
#include <fmt/core.h>

#include "foundation/events/event_manager.h"
#include "play/touch/touch_handler.h"
#include "play_test.h"

namespace orb {
namespace {

struct TouchInput : PlayTest {
    void SetUp() override {
        PlayOnFloor();
        const auto hear = [this](const std::string& name) {
            // The trailing `auto...` takes and ignores further arguments, so one handler fits
            // events with different signatures. `name` is copied because the handler outlives
            // `SetUp`.
            return [this, name](const Vector3& position, auto...) {
                heard += fmt::format("{}({},{}) ", name, position.x, position.y);
            };
        };
        EventManager::OneTouchBeginEvent.Subscribe(this, hear("1b"));
        EventManager::OneTouchMoveEvent.Subscribe(this, hear("1m"));
        EventManager::OneTouchEndEvent.Subscribe(this, hear("1e"));
        EventManager::TwoTouchBeginEvent.Subscribe(this, hear("2b"));
        EventManager::TwoTouchMoveEvent.Subscribe(this, hear("2m"));
        EventManager::TwoTouchEndEvent.Subscribe(this, hear("2e"));
    }

    /// One frame, in which each of `fingers` changes as given.
    void Frame(std::initializer_list<TouchEvent> fingers) {
        for (const TouchEvent& finger : fingers) Input::Push(finger);
        game->RunFrame();
    }

    std::string heard;
};

TEST_F(TouchInput, ChangingTheNumberOfFingersEndsOneGestureBeforeTheNextBegins) {
    Input::SetMultiTouchEnabled(true);
    Frame({{0, TouchPhase::Began, {100, 100}}});
    Frame({{0, TouchPhase::Moved, {100, 120}}});
    Frame({{1, TouchPhase::Began, {300, 120}}});
    Frame({{1, TouchPhase::Moved, {300, 160}}});
    Frame({{1, TouchPhase::Ended, {300, 160}}});
    Frame({{0, TouchPhase::Moved, {100, 140}}});
    Frame({{0, TouchPhase::Ended, {100, 140}}});
    Frame({});
    // A two-finger position is the midpoint: (100 + 300) / 2 = 200 and (120 + 160) / 2 = 140. When
    // the second finger lifts, the first goes on with "1m" and gets no new "1b". The empty frame
    // before this gives any late report a chance to show.
    EXPECT_EQ(heard,
              "1b(100,100) 1m(100,120) 1e(100,120) 2b(200,120) 2m(200,140) 2m(200,140) 2e(200,140) "
              "1m(100,140) 1e(100,140) ");
}

TEST_F(TouchInput, KeepsTheLatestSamplesAndEndsWhereTheFingerWasLastSeen) {
    const TouchHandler& handler = *TouchHandler::GetInstance();
    Frame({{0, TouchPhase::Began, {100, 100}}});
    // With the press and the lift this makes 27 events, more than the 21 samples kept, so the
    // oldest drop out while `startPoint` still holds the press. The last move ends at y = 350, and
    // the lift at (900, 900) does not replace it.
    for (int i = 1; i <= 25; ++i) Frame({{0, TouchPhase::Moved, {100, 100 + 10.0f * i}}});
    Frame({{0, TouchPhase::Ended, {900, 900}}});
    ASSERT_EQ(handler.lastTouches.size(), 21u);
    EXPECT_EQ(handler.lastTouches.back().phase, Utils::TouchState::touchEnd);
    EXPECT_EQ(handler.lastTouches.back().point, Vector2(100, 350));
    EXPECT_EQ(handler.lastTouches.back().startPoint, Vector2(100, 100));
    EXPECT_FALSE(handler.shortTapPossible);
}

TEST_F(TouchInput, AShortStillTouchIsATapUntilItLifts) {
    const TouchHandler& handler = *TouchHandler::GetInstance();
    for (const float reach : {5.0f, 40.0f}) {
        Frame({{0, TouchPhase::Began, {100, 100}}});
        Frame({{0, TouchPhase::Moved, {100, 100 + reach}}});
        // The expected value follows the handler's own limit, so both outcomes are covered as long
        // as that limit lies between the two reaches.
        EXPECT_EQ(handler.shortTapPossible, reach < handler.tapMagnitudeLimit) << reach;
        Frame({{0, TouchPhase::Ended, {100, 100 + reach}}});
        Frame({});
        EXPECT_FALSE(handler.shortTapPossible) << reach;
    }
}

}  // namespace
}  // namespace orb
