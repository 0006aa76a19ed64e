#pragma once

#include "engine/platform/input.h"
#include "support/test_engine.h"

namespace orb {

/// A finger on the screen of a test. Every move lets the frames pass that it takes. Positions are pixels.
class Finger {
public:
    explicit Finger(TestEngine& game, int id = 0) : game_(game), id_(id) {}

    void Press(Vector2 at) { Send(TouchPhase::Began, at); }
    void MoveTo(Vector2 to, int frames = 1) {
        const Vector2 from = position_;
        for (int i = 1; i <= frames; ++i) Send(TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / frames));
    }
    void Lift() { Send(TouchPhase::Ended, position_); }
    /// As when the system takes the touch away.
    void Cancel() { Send(TouchPhase::Canceled, position_); }

    void Tap(Vector2 at) {
        Press(at);
        Lift();
    }
    void Drag(Vector2 from, Vector2 to, int frames) {
        Press(from);
        MoveTo(to, frames);
        Lift();
    }

private:
    void Send(TouchPhase phase, Vector2 position) {
        position_ = position;
        Input::Push(TouchEvent{id_, phase, position});
        game_.RunFrames();
    }

    TestEngine& game_;
    int id_;
    Vector2 position_;
};

}  // namespace orb
