#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "meta/popups/prizes/prize_level.h"

namespace orb {

class Text;

/// The prize wheel. A level that is won waits here until it is played or given up for another spin.
class Spin_Control final : public Component {
public:
    enum class Prize { level, level_challenge, level_bonus, level_race, coin };
    struct Sector {
        float from, to;  ///< Degrees clockwise from the wheel's top, and so its angle when they are under the pointer.
        Prize id;
    };
    static constexpr Sector kSectors[] = {
        {0, 35, Prize::level},          {35, 90, Prize::level_challenge}, {90, 125, Prize::level},
        {125, 180, Prize::level_bonus}, {180, 215, Prize::level},         {215, 270, Prize::level_race},
        {270, 305, Prize::level},       {305, 360, Prize::coin},
    };
    static constexpr int kCoinPrize = 1000;

    Ref<SceneObject> spin;  ///< The wheel.
    Ref<Text> txt;
    Ref<SceneObject> btn_spin, btn_spinAgain, btn_playLevel, btn_back;
    Event<> onTick;  ///< A peg has passed the pointer.
    Event<> onPrize;

    /// For an angle from 0 to under 360.
    static Prize PrizeAt(float angle);

    void Spin();
    void PLay_Level();
    void Spin_Again();
    /// Does nothing while the wheel turns.
    void Back();

    void OnEnable() override;
    void OnFrame() override;

private:
    void LoadBTN();
    void Complete();
    void Random_Level(bool levelChallagen);
    void Win(const PrizeLevel& level, std::string label);
    void Complete_ads();

    float speed = 0;     ///< Degrees a second, at 60 frames a second.
    bool click = false;  ///< The wheel turns.
    float angle = 0;
    std::optional<PrizeLevel> won;
};

}  // namespace orb
