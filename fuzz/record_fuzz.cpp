// The meta game's saved record, Data_User, and the game data beside it.
#include "content/meta/meta_tables.h"
#include "engine/platform/preferences.h"
#include "fuzz_support.h"
#include "meta/data/data_user.h"
#include "meta/data/game_data.h"
#include "meta/data/record_repair.h"
#include "meta/data/saved_text.h"
#include "meta/data/tables.h"

using namespace orb;

namespace {

const MetaTables& Tables() {
    static const MetaTables tables = [] {
        MetaTables made;
        FillCatalogues(made);
        FillRewardTables(made);
        return made;
    }();
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    fuzz::StopAtErrors();
    Preferences::SetString("Data_User", fuzz::Text(data, size));
    Data_User record;
    LoadRecord("Data_User", record);
    RepairRecord(record, Tables());

    // A repaired record is saved, read and repaired again without a change.
    const std::string saved = ToSavedText(record);
    Preferences::SetString("Data_User", saved);
    Data_User again;
    fuzz::Expect(LoadRecord("Data_User", again), "a saved record loads");
    RepairRecord(again, Tables());
    fuzz::Expect(ToSavedText(again) == saved, "a repaired record reads back");

    Preferences::SetString("Data_Game", fuzz::Text(data, size));
    GameData game;
    LoadRecord("Data_Game", game);
    return 0;
}
