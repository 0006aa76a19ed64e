/*
 * Answers from the current World's timeline, or from the engine's clock for real and calendar
 * time. World::Current throws when no engine is running, so the timeline calls need one.
 */
#include "engine/scene/time.h"

#include "engine/core/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"

namespace orb {
namespace {

Timeline& Line() {
    return World::Current().timeline;
}

}  // namespace

// With steps of 0.02 from 1.00 and a frame at 1.05, the steps read 1.02 and 1.04, the frame hooks
// 1.05.
double Time::Now() {
    return InStep() ? Line().stepTime : Line().frameTime;
}
float Time::Delta() {
    return InStep() ? Line().step : Line().delta;
}
float Time::UnscaledDelta() {
    return Line().unscaledDelta;
}
float Time::RealDelta() {
    return Line().realDelta;
}
double Time::Real() {
    return Engine::Current().GetClock().Elapsed();
}
int Time::FrameCount() {
    return Line().frameCount;
}
float Time::Scale() {
    return Line().ScaleInForce();
}
void Time::SetScale(float scale) {
    Line().scale = std::max(scale, 0.0f);
}
// Holds are counted: after two, one Release still leaves the scale at 0.
void Time::Hold() {
    ++Line().holds;
}
void Time::Release() {
    --Line().holds;
}
float Time::Step() {
    return Line().step;
}
void Time::SetStep(float length) {
    Line().step = std::max(length, 0.0f);
}
bool Time::InStep() {
    return Line().inStep;
}
float Time::StepFraction() {
    return Line().stepFraction;
}
DateTime Time::Utc() {
    return Engine::Current().GetClock().Utc();
}
DateTime Time::Local() {
    return Utc() + Engine::Current().GetClock().LocalOffset();
}

}  // namespace orb
