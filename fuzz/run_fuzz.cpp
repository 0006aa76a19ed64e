// A recorded run, as the races' opponents are stored.
#include "foundation/format_error.h"
#include "fuzz_support.h"
#include "play/recording/recorded_run.h"

using namespace orb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RecordedRun run;
    try {
        run = RecordedRun::FromXml(fuzz::Text(data, size));
    } catch (const FormatError&) {
        // Refusing malformed text with a FormatError is a proper answer. Any other exception
        // escapes and fails the input.
        return 0;
    }
    const RecordedRun again = RecordedRun::FromXml(run.ToXml());
    // The comparison covers the numbers of steps and drags, not their contents.
    fuzz::Expect(again.steps.size() == run.steps.size() && again.drags.size() == run.drags.size(), "a run reads back");
    return 0;
}
