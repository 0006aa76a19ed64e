#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace orb {

/// Where the parts of a run that do not know each other meet: touches, the pause, and the reset of the world.
class EventManager {
public:
    using OneTouchEvent = Event<Vector3>;         ///< The finger's position in screen pixels.
    using TwoTouchEvent = Event<Vector3, float>;  ///< A position in screen pixels, and the distance of the fingers.

    static inline OneTouchEvent OneTouchBeginEvent;
    static inline OneTouchEvent OneTouchMoveEvent;
    static inline OneTouchEvent OneTouchEndEvent;
    static inline TwoTouchEvent TwoTouchBeginEvent;
    static inline TwoTouchEvent TwoTouchMoveEvent;
    static inline TwoTouchEvent TwoTouchEndEvent;

    /// The game is paused: whatever moves or sounds holds still until `GameUnfreezeEvent`.
    static inline Event<> GameFreezeEvent;
    static inline Event<> GameUnfreezeEvent;

    /// Every element of the level returns to its start state.
    static inline Event<> WorldResetEvent;
    /// Follows each `WorldResetEvent`, for work that needs all elements back in place.
    static inline Event<> AfterWorldResetEvent;

    static void FireOneTouchBegin(Vector3 position) { OneTouchBeginEvent.Raise(position); }
    static void FireOneTouchMove(Vector3 position) { OneTouchMoveEvent.Raise(position); }
    static void FireOneTouchEnd(Vector3 position) { OneTouchEndEvent.Raise(position); }
    static void FireTwoTouchBegin(Vector3 position, float distance) { TwoTouchBeginEvent.Raise(position, distance); }
    static void FireTwoTouchMove(Vector3 position, float distance) { TwoTouchMoveEvent.Raise(position, distance); }
    static void FireTwoTouchEnd(Vector3 position, float distance) { TwoTouchEndEvent.Raise(position, distance); }
    static void GameFreeze() { GameFreezeEvent.Raise(); }
    static void GameUnfreeze() { GameUnfreezeEvent.Raise(); }
    static void WorldReset() { WorldResetEvent.Raise(); }
    static void AfterWorldReset() { AfterWorldResetEvent.Raise(); }
};

}  // namespace orb
