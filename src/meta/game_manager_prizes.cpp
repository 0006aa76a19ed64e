/*
 * Lists the balls and themes the player does not own yet, for use as prizes and suggestions. The
 * fields index_best_rw and pinBall.idRwL are positions in List_bestRW, not ball ids, so a change
 * to that list has to be followed by KeepPrizesInList, which limits them to its length and
 * refreshes id_rwbest.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "meta/game_manager.h"

namespace orb {
namespace {

constexpr int kPrizeBallCount = 40;

std::vector<int> LockedAmong(const Unlock& list, int count) {
    std::vector<int> locked;
    for (int id = 0; id < count; ++id) {
        if (!list.Owns(id)) locked.push_back(id);
    }
    return locked;
}

}  // namespace

std::vector<int> GameManager::LockedBalls() const {
    return LockedAmong(data.listBall, std::min(kPrizeBallCount, BallCount()));
}

void GameManager::Random_Bestrw() {
    List_bestRW = LockedBalls();
    KeepPrizesInList();
    // A draw needs a list with something in it; KeepPrizesInList has just set this flag.
    if (!best_rwNone) GetRwPinBall();
}

void GameManager::UnlockBall(int id) {
    data.listBall.UnlockItem(id);
    const auto entry = std::ranges::find(List_bestRW, id);
    if (entry == List_bestRW.end()) return;

    for (int* prize : {&data.index_best_rw, &data.pinBall.idRwL}) {
        // Keeps each position on the same ball: in {3, 7, 9} with position 2, unlocking 3 gives
        // position 1, still ball 9. Unlocking 9 itself leaves 2, which KeepPrizesInList then cuts
        // to 1. It has to come before the erase, which invalidates entry.
        if (*prize > entry - List_bestRW.begin()) --*prize;
    }
    List_bestRW.erase(entry);
    KeepPrizesInList();
}

void GameManager::KeepPrizesInList() {
    best_rwNone = List_bestRW.empty();
    if (best_rwNone) return;
    data.pinBall.idRwL = std::min<int>(data.pinBall.idRwL, std::ssize(List_bestRW) - 1);
    GetRWBest();
}

void GameManager::GetRWBest() {
    if (List_bestRW.empty()) return;
    data.index_best_rw = std::clamp<int>(data.index_best_rw, 0, std::ssize(List_bestRW) - 1);
    id_rwbest = List_bestRW[data.index_best_rw];
}

void GameManager::GetRwPinBall() {
    // While reset is set, the position drawn earlier is kept.
    if (!data.pinBall.reset) data.pinBall.idRwL = Random::Shared().Range(0, static_cast<int>(List_bestRW.size()));
}

void GameManager::Get_idTheme() {
    Listid_suggestTheme = LockedAmong(data.listSkyBox, datatheme.Count());
}

void GameManager::UnlockTheme(int id) {
    data.listSkyBox.UnlockItem(id);
    std::erase(Listid_suggestTheme, id);
}

}  // namespace orb
