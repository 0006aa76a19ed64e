/*
 * Turns the command line into a list of jobs and runs them in parallel processes. The parser fills
 * one `Request`, which the jobs read by reference when they run. One of three subcommands decides
 * which jobs are made: playing courses, recording race opponents or drawing a picture. The exit
 * code tells whether every job succeeded.
 */
#include <thread>

#include <CLI/CLI.hpp>

#include "content/courses/race_runs.h"
#include "courses/commands.h"
#include "courses/jobs.h"
#include "engine/assets/asset_files.h"
#include "engine/core/log.h"

namespace orb::courses {
namespace {

struct Request {
    RunOptions run;
    // The standard lets `hardware_concurrency` return 0 when the count is unknown, so at least one
    // job is kept.
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    std::vector<std::string> courses;
    std::string png;
    std::vector<double> times;
    std::string assets;  ///< Where the recorded runs go; the program's own asset folder when empty.
};

// Binds the options straight to `request`, which must therefore outlive the parsing.
void AddRunOptions(CLI::App& command, Request& request) {
    command.add_flag_callback(
        "--sloppy", [&request] { request.run.skill = drive::Skill::Sloppy(); },
        "Play like a person: 150 ms late and 10 % off");
    command.add_flag_callback(
        "--casual", [&request] { request.run.skill = drive::Skill::Casual(); },
        "Play like a casual player: 250 ms late and 20 % off");
    command.add_flag_callback(
        "--novice", [&request] { request.run.skill = drive::Skill::Novice(); },
        "Play like a new player: 300 ms late, 25 % off and 15 % too fast");
    // These are read after the named players, so they change one setting of the one chosen.
    command.add_option("--lag", request.run.skill.lag, "Seconds from seeing to doing")->check(CLI::Range(0.0, 2.0));
    command.add_option("--error", request.run.skill.error, "The share by which a stroke may be off")
        ->check(CLI::Range(0.0, 1.0));
    command.add_option("--pace", request.run.skill.pace, "Scales the speed aimed at")->check(CLI::Range(0.5, 2.0));
    command.add_option("--seed", request.run.seed, "Where randomness starts");
    command.add_option("--fps", request.run.fps, "Frames to a simulated second")->check(CLI::Range(10, 1000));
    command.add_option("--jobs", request.jobs, "Courses at a time")->check(CLI::PositiveNumber);
}

std::vector<Job> ProveJobs(const Request& request) {
    std::vector<Job> jobs;
    for (const std::string& course : request.courses.empty() ? AllCourses() : request.courses) {
        // The course is copied because the list it comes from ends with the loop; the request is
        // only referred to and must live until the jobs have run.
        jobs.push_back([course, &request] { return Prove(course, request.run); });
    }
    return jobs;
}

// One job for each pair of race map and opponent: with 3 maps and 5 runs per race there would be
// 15.
std::vector<Job> RecordJobs(const Request& request) {
    std::vector<Job> jobs;
    for (const std::string& course : AssetFiles::List("courses/race")) {
        for (int number = 1; number <= kRunsPerRace; ++number) {
            jobs.push_back([course, number, &request] { return Record(course, number, request.run, request.assets); });
        }
    }
    return jobs;
}

Job ShotJob(const Request& request) {
    return [&request] {
        const std::string& course = request.courses.front();
        // Without times the course is drawn from above; with them, one view per time goes into the
        // same picture.
        request.times.empty() ? ShootOverhead(course, request.png, request.run)
                              : ShootRun(course, request.png, request.times, request.run);
        return true;
    };
}

// Standard output carries the JSON reports, so warnings and errors go to standard error and plain
// information is dropped.
void LogOnlyTrouble() {
    Log::SetSink([](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) fmt::print(stderr, "{}\n", text);
    });
}

}  // namespace
}  // namespace orb::courses

int main(int argc, char** argv) {
    using namespace orb::courses;
    Request request;
    CLI::App parser("Plays, records and draws courses.", "orbfall-courses");
    // Exactly one subcommand must be given, which is what lets the choice of jobs below end in a
    // plain else.
    parser.require_subcommand(1);

    CLI::App& prove = *parser.add_subcommand("prove", "Let the autopilot play the given courses, or all");
    prove.add_option("FILE", request.courses);
    AddRunOptions(prove, request);

    CLI::App& record = *parser.add_subcommand("record", "Record the opponents of every race map");
    record.add_option("--into", request.assets, "The asset folder to write them into, when not the program's own");

    CLI::App& shot = *parser.add_subcommand("shot", "Draw a course from above");
    // Takes a single file and makes it the whole list, so `front()` in `ShotJob` has an element to
    // return.
    shot.add_option_function<std::string>("FILE", [&](const std::string& file) { request.courses = {file}; })
        ->required();
    shot.add_option("PNG", request.png)->required();
    shot.add_option("--at", request.times, "Draw the player's view at these seconds of a run instead")->delimiter(',');
    AddRunOptions(shot, request);

    // Returns from `main` at this point on `--help` or on arguments that do not parse.
    CLI11_PARSE(parser, argc, argv);
    // Set before the jobs start, so that each forked child inherits it.
    LogOnlyTrouble();
    // A subcommand converts to true when it was the one given.
    const auto jobs = prove ? ProveJobs(request) : record ? RecordJobs(request) : std::vector{ShotJob(request)};
    return RunJobs(jobs, request.jobs) ? EXIT_SUCCESS : EXIT_FAILURE;
}
