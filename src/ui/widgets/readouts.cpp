/*
 * Formats times, titles and gains as text, and colours point images by how many were won.
 */
#include "ui/widgets/readouts.h"

#include <fmt/core.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/utils/time_text.h"

namespace orb {

void ShowSplitTime(Text& minSec, Text& hundreds, float seconds, std::string_view sign) {
    const Utils::SplitTime time = Utils::GetSplitedTime(seconds);
    // The dot ends this text because the hundredths follow in the other one, and padding keeps two
    // digits: 5 s reads "00:05.".
    minSec.text = fmt::format("{}{:02}:{:02}.", sign, time.minutes, time.seconds);
    hundreds.text = fmt::format("{:02}", time.hundreds);
}

void SetSplitTimeActive(Text& minSec, Text& hundreds, bool active) {
    minSec.Object().SetActive(active);
    hundreds.Object().SetActive(active);
}

void ShowPoints(const std::vector<Ref<Image>>& images, int won) {
    // With 2 won of 3 images, indices 0 and 1 turn white and index 2 dark; 0 darkens them all.
    for (int i = 0; i < std::ssize(images); ++i) images[i]->color = i < won ? kWhite : kPointMissing;
}

std::string LevelTitle(int levelNumber) {
    return fmt::format("LEVEL {}", levelNumber);
}

std::string GainText(int amount) {
    return fmt::format("+{}", amount);
}

}  // namespace orb
