#pragma once

#include <string>
#include <string_view>

namespace orb::drive {

/// The words of a script line, taken from the left. Each reader throws `UsageError` on what it cannot use.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest_.empty(); }

    std::string Word();
    /// The rest of the line, inner spaces included.
    std::string Rest();
    float Number(float lowest, float highest);
    float Seconds();
    /// A share of the screen's width or height, from 0 to 1.
    float Fraction() { return Number(0, 1); }
    /// A whole number, at least 1.
    int Count();

    void ExpectEnd() const;

private:
    std::string_view rest_;
};

}  // namespace orb::drive
