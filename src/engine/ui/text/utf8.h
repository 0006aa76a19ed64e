#pragma once

#include <string>
#include <string_view>

namespace orb {

/// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t PopFirstCharacter(std::string_view& text);

/// Removes the last character, however many bytes it takes.
void PopLastCharacter(std::string& text);

int CountCharacters(std::string_view text);

}  // namespace orb
