#pragma once

namespace orb {

/// Cuts real time into frames and fixed steps. Private to the scene module; others ask `Time`.
struct Timeline {
    void BeginFrame(double realNow);
    /// Moves on by one step when a whole one fits before this frame's time.
    bool BeginStep();

    float ScaleInForce() const { return holds > 0 ? 0 : scale; }

    float scale = 1;
    int holds = 0;
    float step = 0.02f;

    int frameCount = 0;
    double realFrameTime = 0;
    double frameTime = 0;
    double stepTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float realDelta = 0;
    float stepFraction = 0;
    bool inStep = false;
};

}  // namespace orb
