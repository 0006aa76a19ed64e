#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"

/// How dialogs and displays show times and points.
namespace orb {

class Image;
class Text;

inline constexpr Color kPointMissing{0.118f, 0.118f, 0.118f, 1};

/// 65.37 s is "01:05." in the first text and "37" in the second.
void ShowSplitTime(Text& minSec, Text& hundreds, float seconds, std::string_view sign = "");
void SetSplitTimeActive(Text& minSec, Text& hundreds, bool active);
/// Lights the first `won` images and darkens the rest.
void ShowPoints(const std::vector<Ref<Image>>& images, int won);

std::string LevelTitle(int levelNumber);
/// "+5".
std::string GainText(int amount);

}  // namespace orb
