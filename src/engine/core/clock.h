#pragma once

#include "engine/core/date_time.h"

namespace orb {

/// Where the engine gets its time from. Game code asks `Time`.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made; never runs backwards.
    virtual double Elapsed() const = 0;
    virtual DateTime Utc() const = 0;
    /// How far local time is ahead of UTC.
    virtual TimeSpan LocalOffset() const = 0;
    virtual void Sleep(double seconds) = 0;
};

/// The machine's own time.
class SystemClock final : public Clock {
public:
    SystemClock();

    double Elapsed() const override;
    DateTime Utc() const override;
    TimeSpan LocalOffset() const override;
    void Sleep(double seconds) override;

private:
    double start_;
};

/// Time that passes only when told to, for tests and tools. Its local time is UTC.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(DateTime start = DateTime::FromDate(2026, 3, 2, 12)) : start_(start) {}

    double Elapsed() const override { return elapsed_; }
    DateTime Utc() const override { return start_ + TimeSpan::FromSeconds(elapsed_); }
    TimeSpan LocalOffset() const override { return {}; }
    void Sleep(double seconds) override { elapsed_ += seconds; }

    /// Moves the calendar alone, as when the player sets the device's clock.
    void ShiftUtc(TimeSpan span) { start_ = start_ + span; }

private:
    DateTime start_;
    double elapsed_ = 0;
};

}  // namespace orb
