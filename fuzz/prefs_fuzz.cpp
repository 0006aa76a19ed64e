// The preferences store, prefs.json.
#include "engine/platform/preference_file.h"
#include "fuzz_support.h"

using namespace orb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto values = PreferenceFile::Parse(fuzz::Text(data, size));
    // Text that does not parse is a valid outcome. A second parse that failed would not equal
    // `values`, so it fails the input too.
    if (values) fuzz::Expect(PreferenceFile::Parse(PreferenceFile::Format(*values)) == values, "a store reads back");
    return 0;
}
