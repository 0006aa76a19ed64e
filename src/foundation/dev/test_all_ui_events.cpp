#include "foundation/dev/test_all_ui_events.h"

#include <fmt/core.h>

#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace orb {
namespace {

constexpr int kMostCharacters = 2000;

/// Counts characters and not bytes, so that none is cut in half.
void Truncate(std::string& utf8, int characters) {
    const auto isOneTooMany = [&](unsigned char byte) { return (byte & 0xc0) != 0x80 && characters-- == 0; };
    utf8.erase(std::ranges::find_if(utf8, isOneTooMany), utf8.end());
}

}  // namespace

void TestAllUIEvents::NewEvent(std::string_view eventDescription) {
    textBox->text.insert(0, fmt::format("({}){:.6f}: {}\n", Time::FrameCount(), Time::Real(), eventDescription));
    Truncate(textBox->text, kMostCharacters);
}

}  // namespace orb
