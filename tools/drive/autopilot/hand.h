#pragma once

#include "drive/driver.h"

namespace orb::drive {

/// One finger on the glass, with the limits of a hand: a top speed, and a moment lost whenever it runs out of room
/// and has to be put down again.
class Hand {
public:
    explicit Hand(Driver& driver) : driver_(driver) {}
    ~Hand() { Lift(); }

    /// Moves by that many pixels in the coming frame, as far as a hand can.
    void Stroke(Vector2 pixels);
    void Lift();
    /// Seconds since it was put down; 0 while it is up.
    double TimeDown() const { return isDown_ ? driver_.Elapsed() - since_ : 0; }

private:
    void PutDown(Vector2 direction);

    Driver& driver_;
    Vector2 position_;
    bool isDown_ = false;
    double since_ = 0;
};

}  // namespace orb::drive
