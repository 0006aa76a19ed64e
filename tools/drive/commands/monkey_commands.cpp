#include <fmt/core.h>

#include "drive/arena_player.h"
#include "drive/autopilot/autopilot.h"
#include "drive/command.h"
#include "economy/economy.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/inspection.h"
#include "meta/game_manager.h"

namespace orb::drive {
namespace {

constexpr double kLongestStandstill = 30;

Vector2 AnyPoint(Random& random) {
    const float x = random.Value();
    return {x, random.Value()};
}

/// Mostly a control, since a blind tap seldom hits one.
Vector2 AnyTarget(Random& random) {
    const auto controls = PressableControls();
    return controls.empty() || random.Chance(0.15f) ? AnyPoint(random) : random.Pick(controls).center / Screen::Size();
}

void Tap(Driver& driver, Random& random) {
    driver.TapAt(AnyTarget(random));
}

void DoubleTap(Driver& driver, Random& random) {
    const Vector2 point = AnyTarget(random);
    driver.TapAt(point);
    driver.TapAt(point);
}

void Drag(Driver& driver, Random& random) {
    const Vector2 from = AnyPoint(random);
    const Vector2 to = AnyPoint(random);
    driver.Drag(from, to, random.Range(0.05f, 1.0f));
}

void Leave(Driver& driver, Random& random) {
    driver.Background();
    driver.Wait(random.Range(0.0f, 2.0f));
    driver.Foreground();
}

/// Often cut short, so that the other moves also strike in the middle of a level.
void Autoplay(Driver& driver, Random& random) {
    // Random drags lose the one playable page of the level select, and would hardly ever find it again.
    if (OpenNextArenaLevel(driver)) return;
    if (Autopilot::CanSteer()) Autopilot(driver).RunToFinish(random.Chance(0.5f) ? 90 : random.Range(1.0f, 10.0f));
}

struct Move {
    std::string_view name;
    int weight;
    void (*make)(Driver&, Random&);
};

constexpr Move kMoves[] = {
    {"tap", 10, Tap},
    {"double tap", 2, DoubleTap},
    {"drag", 4, Drag},
    {"back", 2, [](Driver& driver, Random&) { driver.Back(); }},
    {"wait", 4, [](Driver& driver, Random& random) { driver.Wait(random.Range(0.1f, 3.0f)); }},
    {"autoplay", 2, Autoplay},
    {"background", 1, Leave},
    {"clock", 1, [](Driver& driver, Random& random) { driver.MoveClock(random.Range(-12.0f, 48.0f)); }},
};

/// Whether a player has anything to do now.
bool CanAct(const Driver& driver) {
    return !driver.Controls().empty() || Autopilot::CanSteer();
}

/// The name of a counter that has gone below zero; empty when there is none.
std::string_view NegativeCounter() {
    if (Economy::hasInstance() && Economy::lives() < 0) return "lives";
    if (Economy::wildcards() < 0) return "wildcards";
    if (Economy::totalPoints() < 0) return "points";
    if (!GameManager::Instance) return {};
    const Data_User& save = PlayerData();
    // The fall that finds no life left takes one all the same, until the revival is settled.
    const std::pair<std::string_view, int> counters[] = {
        {"coin", save.coin},       {"ticket", save.ticket},
        {"key_cur", save.key_cur}, {"coun_magnet", save.coun_magnet},
        {"live", save.live + 1},   {"pinBall.coin", save.pinBall.coin},
    };
    for (const auto& [name, count] : counters) {
        if (count < 0) return name;
    }
    return {};
}

/// Plays at random, with a stream of its own so that one seed always gives the same moves.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver), random_(Random(driver.Options().seed).Bits()) {
        driver_.refuseQuit = true;
        for (const Move& move : kMoves) bag_.insert(bag_.end(), move.weight, &move);
    }
    ~Monkey() { driver_.refuseQuit = false; }

    void Play(int moves) {
        for (int number = 1; number <= moves; ++number) {
            const Move& move = *random_.Pick(bag_);
            const bool couldAct = CanAct(driver_);
            move.make(driver_, random_);
            // However long the autopilot has played, that was no standstill.
            if (couldAct) lastAbleToAct_ = driver_.Elapsed();
            // The last move may be the one that leads into a dead end.
            while (number == moves && !CanAct(driver_) && !IsStuck()) driver_.RunFrame();
            const std::string fault = FindFault();
            if (!fault.empty()) throw DriveError(fmt::format("after move {} ({}), {}", number, move.name, fault));
        }
    }

private:
    bool IsStuck() const { return driver_.Elapsed() - lastAbleToAct_ > kLongestStandstill; }

    /// Empty when all is well.
    std::string FindFault() {
        if (Log::ErrorCount() > errorsAtStart_) return "an error was logged";
        if (const auto counter = NegativeCounter(); !counter.empty()) return fmt::format("{} is negative", counter);
        if (CanAct(driver_)) lastAbleToAct_ = driver_.Elapsed();
        if (IsStuck()) return fmt::format("nothing could be done for {} s", kLongestStandstill);
        return {};
    }

    Driver& driver_;
    Random random_;
    std::vector<const Move*> bag_;
    int errorsAtStart_ = Log::ErrorCount();
    double lastAbleToAct_ = driver_.Elapsed();
};

Step RunMonkey(Arguments& arguments) {
    return [moves = arguments.Count()](Driver& driver, std::ostream&) { Monkey(driver).Play(moves); };
}

}  // namespace

std::vector<Command> MonkeyCommands() {
    return {{"monkey", "N", RunMonkey}};
}

}  // namespace orb::drive
