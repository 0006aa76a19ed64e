/*
 * Turns the prize wheel frame by frame until it is slow enough, then pays coins or keeps the level
 * won. Spin sets the speed, OnFrame wears it down, and Complete reads the sector at the final
 * angle. LoadBTN derives the buttons from click and won, so it follows changes to them while the
 * popup stays open.
 */
#include "meta/popups/prizes/spin_control.h"

#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/reward_effects.h"
#include "meta/popups/ticket_use.h"

namespace orb {
namespace {

constexpr float kSpeedKept = 0.99f;  ///< From one frame to the next.
constexpr float kStopSpeed = 5;
constexpr float kFramesPerSecond = 60;
constexpr int kLowestChallenge = 60;

/// A new player is sure to win the coins first, and then a race.
int StartSpeed(int spinsMade) {
    // These speeds fit the decay, the stop speed and the sectors, and must change with them. From
    // angle 0, a start at 900 turns the wheel about 1477 degrees and ends near 323, on the coins.
    // From there, 920 turns it about 1510 degrees to near 253, on the race.
    return spinsMade == 0 ? 900 : spinsMade == 1 ? 920 : Random::Shared().Range(900, 1100);
}

}  // namespace

Spin_Control::Prize Spin_Control::PrizeAt(float angle) {
    for (const Sector& sector : kSectors) {
        // The sectors must stay sorted, as the first end above the angle wins: 35 itself belongs
        // to the second. An angle of exactly 0 matches none and falls through to the coins, which
        // border it at 360.
        if (angle > 0 && angle < sector.to) return sector.id;
    }
    return Prize::coin;
}

void Spin_Control::OnEnable() {
    // A level still waiting to be played keeps its label when the popup reopens.
    if (!won) txt->text.clear();
    LoadBTN();
}

void Spin_Control::LoadBTN() {
    btn_back->SetActive(!click);
    btn_spin->SetActive(!click && !won);
    btn_playLevel->SetActive(won.has_value());
    btn_spinAgain->SetActive(won.has_value());
}

void Spin_Control::Spin() {
    click = true;
    speed = static_cast<float>(StartSpeed(PlayerData().clickSpin++));
    LoadBTN();
}

void Spin_Control::OnFrame() {
    if (!click) return;
    const Prize before = PrizeAt(angle);
    speed *= kSpeedKept;
    // The step ignores the frame's length, so a given start speed ends at the same angle at any
    // frame rate. Repeat wraps the falling angle: 2 - 15 becomes 347.
    angle = Repeat(angle - speed / kFramesPerSecond, 360);
    spin->SetLocalRotation(Euler(0, 0, angle));
    // Neighbouring sectors hold different prizes, and the largest step, about 18 degrees, is less
    // than the narrowest sector of 35, so no border goes unnoticed.
    if (PrizeAt(angle) != before) onTick.Raise();
    if (speed <= kStopSpeed) Complete();
}

void Spin_Control::Complete() {
    click = false;
    switch (PrizeAt(angle)) {
        case Prize::level: Random_Level(false); break;
        case Prize::level_challenge: Random_Level(true); break;
        case Prize::level_bonus: Win({PrizeLevel::Kind::Bonus}, "Level Bonus"); break;
        case Prize::level_race: Win({PrizeLevel::Kind::Race}, "Level Race"); break;
        case Prize::coin: txt->text = "+1000 coin"; DiamondEffect::Instance().Startfreecoin(kCoinPrize);
    }
    LoadBTN();
    onPrize.Raise();
}

void Spin_Control::Random_Level(bool levelChallagen) {
    if (levelChallagen) return Win(PrizeLevel::Challenge(kLowestChallenge), "Level Challenge");
    const PrizeLevel level = PrizeLevel::Any();
    Win(level, "Level " + std::to_string(level.number));
}

void Spin_Control::Win(const PrizeLevel& level, std::string label) {
    won = level;
    txt->text = std::move(label);
}

void Spin_Control::PLay_Level() {
    Object().SetActive(false);
    // Empties won before starting, so that the same level cannot be started twice. With nothing
    // won, value() throws.
    std::exchange(won, std::nullopt).value().Start();
}

void Spin_Control::Spin_Again() {
    // The ticket count is read before the offer, as it may have changed by the time the callback
    // runs. After an ad the wheel is only made ready, and the player spins it.
    OfferForTicketOrAd("Spin_Again", *this, [this, paysWithTicket = PlayerData().ticket > 0] {
        Complete_ads();
        if (paysWithTicket) Spin();
    });
}

void Spin_Control::Complete_ads() {
    won.reset();
    txt->text = "Bonus Spin";
    LoadBTN();
}

void Spin_Control::Back() {
    if (!click) GameUI::Instance().BackSpin();
}

}  // namespace orb
