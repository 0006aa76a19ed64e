/*
 * Writes the game's state as one line of JSON, or saves a picture of the screen. Each part of the
 * state is described by its own function, which gives null while the ball, save or economy does
 * not exist, so the keys stay the same in every scene.
 */
#include <ostream>

#include <nlohmann/json.hpp>

#include "drive/command.h"
#include "economy/economy.h"
#include "engine/scene/scene.h"
#include "meta/data/saved_text.h"
#include "meta/game_manager.h"
#include "play/ball/ball_behaviour.h"
#include "play/run/game.h"

namespace orb::drive {
namespace {

using Json = nlohmann::ordered_json;

Json DescribeBall() {
    const BallBehaviour* ball = BallBehaviour::GetInstance();
    if (!ball) return nullptr;
    const Vector3 position = ball->Object().Position();
    // Three plain numbers in braces become a JSON array, not an object.
    return {position.x, position.y, position.z};
}

Json DescribeSave() {
    // Parsed again so that the save is nested as JSON rather than quoted as a string.
    return GameManager::Instance ? Json::parse(ToSavedText(PlayerData())) : Json();
}

Json DescribeEconomy() {
    if (!Economy::hasInstance()) return nullptr;
    return {{"lives", Economy::lives()}, {"wildcards", Economy::wildcards()}, {"points", Economy::totalPoints()}};
}

Json DescribeState(const Driver& driver) {
    return {
        {"scene", Scene::Name()},       {"game", ToString(Game::gameState)},
        {"ball", DescribeBall()},       {"controls", driver.Controls()},
        {"texts", driver.Texts()},      {"save", DescribeSave()},
        {"economy", DescribeEconomy()}, {"objects", Scene::Objects(Search::All).size()},
    };
}

Step State(Arguments&) {
    return [](Driver& driver, std::ostream& answers) {
        // An indent of -1 keeps the answer on one line, and replacing bad UTF-8 avoids the
        // exception that dump would otherwise throw.
        answers << DescribeState(driver).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) << '\n';
    };
}

Step Shot(Arguments& arguments) {
    return [path = arguments.Rest()](Driver& driver, std::ostream&) { driver.Shot(path); };
}

}  // namespace

std::vector<Command> ReportCommands() {
    return {{"state", "", State}, {"shot", "FILE", Shot}};
}

}  // namespace orb::drive
