#pragma once

#include "engine/core/date_time.h"

namespace orb {

/// The time as the running frame sees it. All in seconds.
class Time {
public:
    /// Game time since launch, which the time scale stretches. Inside a physics step it is that step's time.
    static double Now();
    /// The game time that this frame covers; the step length inside a physics step.
    static float Delta();
    static float UnscaledDelta();
    /// The real time that this frame covers, however long. `UnscaledDelta` is at most 0.1, so that after a stall
    /// the game slows down rather than leaps; what happened outside the game in that time, such as a finger's
    /// move, is measured by this.
    static float RealDelta();
    /// Real time since launch.
    static double Real();
    static int FrameCount();

    static float Scale();
    /// Takes effect from the next frame; 0 stands still.
    static void SetScale(float scale);
    /// Until each hold is released the scale reads 0, whatever is set meanwhile.
    static void Hold();
    static void Release();

    /// The length of a physics step, 0.02 at launch.
    static float Step();
    /// No steps run while it is 0.
    static void SetStep(float length);
    static bool InStep();
    /// How far this frame lies between the last step (0) and the next (1).
    static float StepFraction();

    static DateTime Utc();
    static DateTime Local();
};

}  // namespace orb
