/*
 * Applies typed numbers and sky switches straight to the running game. A level jump writes the
 * record and reloads the scene, while a map change rebuilds the map and ball in place. Input that
 * is no number becomes 0, which both range checks turn down.
 */
#include "meta/popups/hack_lv.h"

#include "engine/assets/assets.h"
#include "engine/render/scene_camera.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "foundation/format_error.h"
#include "foundation/utils/text.h"
#include "meta/game_manager.h"
#include "meta/game_play.h"
#include "meta/menu/game_ui.h"
#include "play/ball/ball_rolv.h"
#include "play/run/game.h"

namespace orb {

std::optional<int> Hack_LV::TypedNumber() const {
    try {
        return Utils::ParseInt(txt->text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

void Hack_LV::btn() {
    constexpr int kHighestLevel = 1'000'000;
    const int lv = TypedNumber().value_or(0);
    if (lv < 1 || lv > kHighestLevel) return;
    // Both level fields are set together, so that they agree when the scene loads again.
    PlayerData().level = PlayerData().level_game = lv;
    GameUI::Instance().txt_level->text = "Level " + std::to_string(lv);
    GamePlay::Instance().Reset_Data();
    Assets::ReleaseUnused();
    // Loads the current scene again by name, after the old run's data is reset and unused assets
    // are released.
    Scene::Load(Scene::Name());
}

void Hack_LV::Init_Map_Race() {
    const int map = TypedNumber().value_or(0);
    // Only maps 1 to 8 are accepted; any other number leaves the present map as it is.
    if (map < 1 || map > 8) return;
    PlayerData().levelmap = map;
    GamePlay::Instance().InitMapNomal();
    Game::Instance().InitBall();
    // Comes last, once the map and the ball have been set up again.
    BallRolv::Instance().Show();
}

void Hack_LV::SkyboxCOlor() {
    skycolor = !skycolor;
    camera->clear = skycolor ? CameraClear::Sky : CameraClear::SolidColor;
}

void Hack_LV::ChangeColor() {
    if (skycolor) return;
    chanecolor = !chanecolor;
    camera->clear = CameraClear::SolidColor;
    // The flag is flipped first, so from its initial false the first press gives 0x006321 and the
    // second 0x000cad.
    camera->backgroundColor = Color::Hex(chanecolor ? 0x006321 : 0x000cad);
}

}  // namespace orb
