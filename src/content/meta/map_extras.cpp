#include "content/meta/map_extras.h"

#include "content/courses/course_file.h"
#include "content/courses/race_runs.h"
#include "content/courses/racing_line.h"
#include "content/kit/kit.h"
#include "engine/assets/asset_files.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "meta/popups/item_bonus_map.h"
#include "meta/race/map_point.h"
#include "play/recording/game_recorder_player.h"

namespace orb {
namespace {

using namespace kit;

void AddRacePath(SceneObject& root, const std::string& file) {
    constexpr float kMarkerSpacing = 4;
    const auto& line = root.Require<RacingLine>();
    auto& race = root.Add<Map_Point>();
    const int segments = static_cast<int>(line.Length() / kMarkerSpacing) + 1;
    for (int i = 0; i <= segments; ++i)
        race.points.push_back(root.InverseTransformPoint(line.PositionAt(line.Length() * i / segments)));

    for (int number = 1; number <= kRunsPerRace; ++number) {
        const std::string run = RaceRunAsset(file, number);
        Assets::Register<RecordedRun>(run, [run] { return GameRecorderPlayer::ParseRun(AssetFiles::Read(run)); });
        race.assetData.emplace_back(run);
    }
}

/// The prize hovers over the road, high enough to roll under, with its button below it: above, the button would
/// rise behind the counters at the top of the screen as the ball comes near.
void BuildOffer(SceneObject& root, ItemBonusMaP::Kind kind, const Sprite& prize, const std::string& caption) {
    constexpr float kZoneRadius = 16;
    constexpr float kUnitsPerPixel = 0.005f;
    // The sign goes once the ball has rolled on under it, before the follow camera comes through it; this only
    // keeps an eye that comes near by another way from seeing it from inside. Measured from the canvas's reach,
    // which stands out past the sign by its own width all round.
    constexpr float kClearance = 1.5f;
    root.Add<SphereCollider>(kZoneRadius).SetTrigger(true);
    auto& offer = root.Add<ItemBonusMaP>();
    offer.id_item = kind;

    SceneObject& sign = root.AddChild("Sign", {0, 3.7f, 0});
    Canvas::AddTo(sign, {.mode = CanvasMode::World, .clearance = kClearance}).Transform().SetSize({600, 600});
    sign.SetLocalScale(Vector3(kUnitsPerPixel));
    Showcase(sign, prize, 340).Named("Prize");
    const auto button =
        OfferButton(sign, caption).Named("MapOffer").CenteredOn(Bottom, {0, 40}).Bind(offer, &ItemBonusMaP::ClickBtn);
    offer.canvas = button;
    offer.txt = button.label;
    offer.sign = sign;
}

}  // namespace

Template RaceMap(const std::string& file) {
    const Template map = CourseTemplate(file);
    return {map.name, [map, file](SceneObject& root) {
                map.build(root);
                AddRacePath(root, file);
            }};
}

void RegisterMapOffers() {
    using enum ItemBonusMaP::Kind;
    const auto add = [](const char* address, ItemBonusMaP::Kind kind, const Sprite& prize, const char* caption) {
        Assets::RegisterValue(address,
                              Template{"Offer", [=](SceneObject& root) { BuildOffer(root, kind, prize, caption); }});
    };
    add("MapBonus/Coins", Coins, icon::kCoinPile, "");
    add("MapBonus/Slots", SlotMachine, icon::kSlotMachine, "Spin");
    add("MapBonus/Card", Card, icon::kTicket, "Ticket");
}

}  // namespace orb
