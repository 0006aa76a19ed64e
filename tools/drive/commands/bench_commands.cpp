#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "drive/autopilot/autopilot.h"
#include "drive/command.h"
#include "drive/drive_error.h"
#include "engine/render/graphics.h"

namespace orb::drive {
namespace {

struct Measurements {
    std::vector<double> updateMs;
    std::vector<double> frameMs;
    std::vector<int> drawCalls;
    std::vector<int> triangles;
};

template <class T>
T Percentile(std::vector<T> samples, size_t percent) {
    const auto rank = samples.begin() + (samples.size() * percent + 99) / 100 - 1;
    std::ranges::nth_element(samples, rank);
    return *rank;
}

struct Resident {
    double now = 0;   ///< VmRSS, in MiB.
    double most = 0;  ///< VmHWM, the most it has been.
};

/// Both from one reading of /proc/self/status: read apart, the peak could come out below what was resident a moment
/// before.
Resident ReadResident() {
    Resident resident;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        const auto mebibytes = [&] { return std::stod(line.substr(line.find(':') + 1)) / 1024; };
        if (line.starts_with("VmRSS:")) resident.now = mebibytes();
        if (line.starts_with("VmHWM:")) resident.most = mebibytes();
    }
    return resident;
}

void MeasureFrame(Driver& driver, Measurements& measured) {
    const SystemClock stopwatch;
    driver.RunFrame();
    measured.updateMs.push_back(stopwatch.Elapsed() * 1000);
    const FrameStats stats = Graphics::DrawFrame();
    measured.frameMs.push_back(stopwatch.Elapsed() * 1000);
    measured.drawCalls.push_back(stats.drawCalls);
    measured.triangles.push_back(stats.triangles);
}

/// The counts are those of the median frame.
std::string Report(const Measurements& measured) {
    const Resident resident = ReadResident();
    return fmt::format(R"({{"update_ms_p50":{:.3f},"update_ms_p99":{:.3f},"frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f},)"
                       R"("draw_calls":{},"triangles":{},"rss_mib":{:.1f},"peak_rss_mib":{:.1f}}})",
                       Percentile(measured.updateMs, 50), Percentile(measured.updateMs, 99),
                       Percentile(measured.frameMs, 50), Percentile(measured.frameMs, 99),
                       Percentile(measured.drawCalls, 50), Percentile(measured.triangles, 50), resident.now,
                       resident.most);
}

Step Bench(Arguments& arguments) {
    return [frames = arguments.Count()](Driver& driver, std::ostream& answers) {
        // Making the context and compiling shaders belongs to the launch, not to a frame.
        Graphics::DrawFrame();
        Measurements measured;
        Autopilot autopilot(driver);
        for (int i = 0; i < frames; ++i) {
            autopilot.Steer();
            MeasureFrame(driver, measured);
        }
        answers << Report(measured) << '\n';
    };
}

/// Frames drawn between "draw on" and "draw off", such as the first opening of a popup, and how long they took.
Step Draw(Arguments& arguments) {
    const std::string word = arguments.Word();
    if (word != "on" && word != "off") throw UsageError(fmt::format("'{}' is neither on nor off", word));
    return [on = word == "on"](Driver& driver, std::ostream& answers) {
        if (on == driver.drawEveryFrame) throw DriveError(on ? "drawing is on already" : "drawing is not on");
        if (on) Graphics::DrawFrame();  // As in bench: the context and the first shaders belong to the launch.
        driver.drawEveryFrame = on;
        if (on) return;
        const std::vector<double> frames = std::exchange(driver.frameMs, {});
        if (frames.empty()) throw DriveError("no frame was drawn");
        answers << fmt::format(R"({{"frames":{},"frame_ms_p50":{:.3f},"frame_ms_max":{:.3f}}})", frames.size(),
                               Percentile(frames, 50), *std::ranges::max_element(frames))
                << '\n';
    };
}

}  // namespace

std::vector<Command> BenchCommands() {
    return {{"bench", "FRAMES", Bench}, {"draw", "on|off", Draw}};
}

}  // namespace orb::drive
