#pragma once

#include "foundation/singleton.h"

namespace orb {

// A light recording, in memory, of the steering alone. The game manager's switch `record` chooses between taking
// it and playing it.

struct Frame {
    Vector2 touchOffset;
    int frameCount = 0;
};

struct ListFrame {
    int framecur = 0;               ///< Steps of play so far.
    std::vector<orb::Frame> Frame;  ///< Only those in which the finger moved.
};

class Record_Ball final : public Singleton<Record_Ball> {
public:
    ListFrame Listframe;

    void OnStep() override;
};

/// Writes the stored offsets back into the ball, step for step, until there are no more.
class AI_TouchOffset final : public Component {
public:
    void OnStep() override;

private:
    int frame = 0;
    size_t index_touchOffset = 0;
};

}  // namespace orb
