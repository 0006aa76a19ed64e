/*
 * Fills the meta tables from the asset folders and the collection tables. FillCatalogues is the
 * entry point: it registers and lists the map files, then the collections' assets, then copies
 * names, icons and prices into the shapes that MetaTables wants. Lists are built in row order, so
 * an index into them is the item's id.
 */
#include "content/courses/course_file.h"
#include "content/meta/collections/collections.h"
#include "content/meta/map_extras.h"
#include "content/meta/meta_tables.h"
#include "engine/assets/asset_files.h"
#include "meta/data/tables.h"

namespace orb {
namespace {

/// A map's file is its address.
std::vector<AssetReference<Template>> MapsIn(std::string_view folder,
                                             Template (*read)(const std::string&) = CourseTemplate) {
    // The template is read inside the registered callback, which holds copies of `file` and `read`
    // because both outlive this loop there.
    std::vector<AssetReference<Template>> maps;
    for (const std::string& file : AssetFiles::List(folder)) {
        if (!file.ends_with(".json")) continue;
        Assets::Register<Template>(file, [file, read] { return std::make_shared<Template>(read(file)); });
        maps.emplace_back(file);
    }
    return maps;
}

LevelBallSO BallCatalogue() {
    LevelBallSO catalogue;
    for (int id = 0; id < std::ssize(collections::Balls()); ++id) {
        // The place in `levelBalls` is the ball's id and the place in `balls` is the look.
        LevelBall& ball = catalogue.levelBalls.emplace_back();
        for (int look = 0; look < collections::kBallLooks; ++look) {
            ball.balls.push_back(
                {collections::BallIcon(id, look), AssetReference<Template>(collections::BallAddress(id, look))});
        }
    }
    return catalogue;
}

Data_ball PriceList(const std::vector<collections::Item>& items) {
    Data_ball list;
    for (const collections::Item& item : items) {
        // `price` and `typeRewards` are parallel: each item adds one entry to both.
        list.price.push_back(item.price);
        list.typeRewards.push_back(item.isEventPrize ? typeReward::eventHalloween : typeReward::shop);
    }
    return list;
}

}  // namespace

void FillCatalogues(MetaTables& tables) {
    tables.assetMap = MapsIn("courses/meta");
    tables.levelAllRace = MapsIn("courses/race", RaceMap);
    tables.levelBonus = CourseTemplate("courses/bonus/01.json");

    RegisterMapOffers();
    collections::RegisterAssets();
    tables.levelBallSO = BallCatalogue();
    tables.databall = PriceList(collections::Balls());
    tables.datatTrail = PriceList(collections::Trails());
    tables.datatheme = PriceList(collections::Skies());
    tables.dataroad = PriceList(collections::Roads());
}

}  // namespace orb
