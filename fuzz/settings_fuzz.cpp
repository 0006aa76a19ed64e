// The economy's settings document, as it is downloaded.
#include "economy/economy_variable_settings.h"
#include "fuzz_support.h"

using namespace orb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    fuzz::StopAtErrors();
    const auto settings = EconomyVariableSettings::LoadFromJson("Fuzz", fuzz::Text(data, size), /*log=*/true);
    if (!settings) return 0;
    // The results are dropped: the calls are made to bring out a crash or a logged error, from
    // below zero upwards.
    for (int level = -1; level <= 60; ++level) settings->GetTimesForLevel(level);

    settings->SaveToStoredPrefs();
    // A fresh object, so that what it holds after loading came from the store and not from
    // `settings`.
    EconomyVariableSettings stored("Fuzz");
    fuzz::Expect(stored.LoadFromStoredPrefs(/*useDefaults=*/false), "stored settings load");
    fuzz::Expect(stored.date == settings->date && stored.levelTimes == settings->levelTimes &&
                     stored.livesForRecord == settings->livesForRecord,
                 "stored settings read back");
    // The engine lives on between inputs, so stored settings are removed before the next one.
    stored.DeleteFromStoredPrefs();
    return 0;
}
