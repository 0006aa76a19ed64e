#pragma once

#include <array>
#include <memory>

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace orb {

class RenderTexture;
class SceneCamera;
class SoundSource;

/// The slot machine's reels and lever. It runs in real time, since the game stands still behind it.
class Slotmachine final : public Component {
public:
    enum class Kind { Coins = 0, Ticket = 1, Magnets = 2, Blank = 9 };
    struct Face {
        float value;  ///< The reel's angle when this faces the player.
        Kind kind;
        int least, most;
    };
    struct Prize {
        Kind idRw = Kind::Blank;
        int valueRw = 0;
    };
    static constexpr int kReelCount = 3;
    static constexpr Face kFaces[] = {
        {0, Kind::Ticket, 1, 1},      {45, Kind::Coins, 50, 349}, {90, Kind::Blank, 0, 0},
        {135, Kind::Coins, 50, 349},  {180, Kind::Magnets, 2, 2}, {225, Kind::Blank, 0, 0},
        {270, Kind::Coins, 350, 699}, {315, Kind::Magnets, 1, 1},
    };
    using Prizes = std::array<Prize, kReelCount>;

    std::array<Ref<SceneObject>, kReelCount> slots;
    std::array<Ref<SoundSource>, kReelCount> audio;
    Ref<SceneObject> obj;  ///< The lever.
    Ref<SceneCamera> camera;
    SoundClipPtr leverSound, stopSound;
    float spinTime = 5;
    float delayBetweenSlots = 1;
    float timeshow = 4.4f;  ///< After the last reel's delay. That reel must have stopped by then.
    Event<const Prizes&> onPrizes;

    void SetCameraTargetTexture(std::shared_ptr<RenderTexture> texture);
    /// Does nothing while a pull is under way.
    void PlaySlotMachine();

    void OnEnable() override;

private:
    Routine SpinSlots();
    Routine SpinSlot(int id);
    void GetReward(int id, const Face& face);
    void TurnReel(int id, float angle);

    bool isSpinning = false;
    int reelsTurning = 0;
    Prizes prizes;
};

}  // namespace orb
