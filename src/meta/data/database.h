#pragma once

#include "engine/scene/component.h"
#include "meta/data/game_data.h"

namespace orb {

/// Keeps the usage record: how long and since when the game has been played, and how many ads it has shown.
class Database final : public Component {
public:
    /// The first one that was created.
    static inline Ref<Database> instance;

    GameData database;
    bool isFirstSession = false;
    int dayActive = 0;  ///< Whole days from the first launch to this one.

    void ReadData();
    void SaveData() const;
    void SetStartDate();
    void SetDiamond(int amount) { database.diamond += amount; }
    void UnlockSkinHop(int skin);

    void OnCreate() override;
    void OnBackground(bool inBackground) override;
    void OnQuit() override { SaveData(); }

private:
    double lastTimePlay = 0;
};

}  // namespace orb
