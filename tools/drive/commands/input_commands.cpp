/*
 * Turns script lines for touch, text and the back key into steps. Arguments are read at once and
 * captured by value, so a step no longer needs them when it runs.
 */
#include "drive/command.h"

namespace orb::drive {
namespace {

Vector2 ReadPoint(Arguments& arguments) {
    const float x = arguments.Fraction();
    return {x, arguments.Fraction()};
}

Step Tap(Arguments& arguments) {
    return [name = arguments.Rest()](Driver& driver, std::ostream&) { driver.Tap(name); };
}

Step Drag(Arguments& arguments) {
    const Vector2 from = ReadPoint(arguments);
    // Must stay after the first point: reading follows the order X0 Y0 X1 Y1 SECONDS.
    const Vector2 to = ReadPoint(arguments);
    const float seconds = arguments.Seconds();
    return [=](Driver& driver, std::ostream&) { driver.Drag(from, to, seconds); };
}

Step Type(Arguments& arguments) {
    return [text = arguments.Rest()](Driver& driver, std::ostream&) { driver.Type(text); };
}

Step Back(Arguments&) {
    return [](Driver& driver, std::ostream&) { driver.Back(); };
}

}  // namespace

std::vector<Command> InputCommands() {
    return {{"tap", "NAME", Tap}, {"drag", "X0 Y0 X1 Y1 SECONDS", Drag}, {"type", "TEXT", Type}, {"back", "", Back}};
}

}  // namespace orb::drive
