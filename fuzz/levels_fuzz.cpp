// The arena's level records, as the economy stores them.
#include "economy/level_data.h"
#include "fuzz_support.h"

using namespace orb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StopAtErrors();
    const std::string_view text = fuzz::Text(data, size);

    const std::vector<LevelData> levels = LevelData::DecodeAll(text);
    // The input may spell the same records in another way, so decoded values are compared and not
    // the text.
    fuzz::Expect(LevelData::DecodeAll(LevelData::Encode(levels)) == levels, "level records read back");

    // The first encoding puts the lessons in their normal form, which a second round trip must
    // leave as it is.
    const std::string lessons = TutorialLevelData::Encode(TutorialLevelData::DecodeAll(text));
    fuzz::Expect(TutorialLevelData::Encode(TutorialLevelData::DecodeAll(lessons)) == lessons, "lessons read back");
    return 0;
}
