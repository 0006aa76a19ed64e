/*
 * Changes the parts of the player's record that have a rule to keep.
 */
#include "meta/data/data_user.h"

#include "engine/core/math.h"

namespace orb {

void Unlock::UnlockItem(int id) {
    if (IsListed(id)) unlock_item[id] = true;
}

void DataLevelBall::UpgradeLevel() {
    ++level;
    // Points count towards one level only, so they start again from zero.
    currentPointUpgradeBall = {};
}

void UpgradeBall::InitData(int ballCount) {
    dataLevels.clear();
    LoadNewData(ballCount);
}

void UpgradeBall::LoadNewData(int ballCount) {
    // Begins after the last entry, so present ones keep their levels: with 3 entries and a count
    // of 5, ids 3 and 4 are added.
    for (int id = static_cast<int>(dataLevels.size()); id < ballCount; ++id) dataLevels.push_back({.idBall = id});
}

int UpgradeBall::LevelOf(int ballId) const {
    return ballId >= 0 && ballId < std::ssize(dataLevels) ? dataLevels[ballId].level : 0;
}

void GiftBoxProgress::SetProgress(float value) {
    progress = Clamp01(value);
}

void GiftBoxProgress::MissOut(int ballId) {
    if (progress < 1) return;
    progress = 0;
    lastMissOutBallId = ballId;
}

}  // namespace orb
