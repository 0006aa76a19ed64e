#pragma once

namespace orb {

/// A level that the wheel or a card gives. Winning one changes nothing in the game until it is started.
struct PrizeLevel {
    enum class Kind { Numbered, Bonus, Race };

    Kind kind = Kind::Numbered;
    int number = 1;  ///< Of a numbered one.

    /// One of the hard levels, from `lowest` up to where the catalogue loops.
    static PrizeLevel Challenge(int lowest);
    /// Any level that the player could meet.
    static PrizeLevel Any();

    /// Sets the game manager's flags, and loads the map behind the loading overlay.
    void Start() const;
};

}  // namespace orb
