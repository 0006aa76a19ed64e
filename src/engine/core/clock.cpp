/*
 * Reads the machine's clocks. Elapsed time comes from the steady clock and calendar time from the
 * system clock, so setting the device's date moves Utc but leaves Elapsed alone.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace orb {
namespace {

using Duration = std::chrono::duration<double>;

template <class ChronoClock>
double SecondsOn() {
    return Duration(ChronoClock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : start_(SecondsOn<std::chrono::steady_clock>()) {}

double SystemClock::Elapsed() const {
    return SecondsOn<std::chrono::steady_clock>() - start_;
}

DateTime SystemClock::Utc() const {
    return DateTime::FromUnixSeconds(SecondsOn<std::chrono::system_clock>());
}

TimeSpan SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, daylight saving included: 7200 becomes two hours
    // ahead.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

void SystemClock::Sleep(double seconds) {
    std::this_thread::sleep_for(Duration(seconds));
}

}  // namespace orb
