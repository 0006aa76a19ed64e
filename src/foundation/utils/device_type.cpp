/*
 * Sorts the screen by its aspect ratio and builds or strips the matching file name suffixes. The
 * type feeds the retina test, and both feed the suffix builders. The screen is read again at each
 * call, so answers follow a change of resolution.
 */
#include "foundation/utils/device_type.h"

#include "engine/platform/screen.h"
#include "foundation/utils/text.h"

namespace orb::Utils {
namespace {

constexpr float ipadRatio = 4.0f / 3;
constexpr float iphoneRatio = 3.0f / 2;
constexpr float iphone5Ratio169 = 16.0f / 9;
constexpr float kNarrowestWideRatio = 1.6f;
constexpr float kWidestWideRatio = 1.1f * iphone5Ratio169;

constexpr int kWidestPlainTablet = 1500;
constexpr int kWidestPlainPhone = 500;
constexpr int kWidestLowRes = 1366;

std::string Strip(std::string fileName, std::initializer_list<std::string_view> suffixes) {
    for (std::string_view suffix : suffixes) fileName = RemoveAll(std::move(fileName), suffix);
    return fileName;
}

}  // namespace

std::string_view getDeviceType() {
    const float ratio = Screen::Aspect();
    if (ratio == iphoneRatio) return kIphone;
    if (ratio == ipadRatio) return kIpad;
    // The two tests above are exact, so 1.51 matches neither and, being below 1.6, is unknown. The
    // wide family spans about 1.6 to 1.96.
    return ratio > kNarrowestWideRatio && ratio < kWidestWideRatio ? kIphone5 : kUnknown;
}

bool isRetinaDevice() {
    const std::string_view type = getDeviceType();
    return type != kUnknown && Screen::Width() > (type == kIpad ? kWidestPlainTablet : kWidestPlainPhone);
}

bool isHighResDevice() {
    return Screen::Width() > kWidestLowRes;
}

std::string getFileNameDeviceSuffix() {
    if (getDeviceType() == kUnknown) return {};
    return "~" + std::string(getDeviceType()) + (isRetinaDevice() ? "@2x" : "");
}

std::string stripFileNameDeviceSuffix(std::string fileName) {
    // "~iphone5" must go before "~iphone", or "ball~iphone5" would end up as "ball5".
    return Strip(std::move(fileName), {"@2x", "~ipad", "~iphone5", "~iphone"});
}

std::string NO_USE_getFileNameMultiplierDeviceSuffix() {
    // The product is 1, 2 or 4: a retina tablet gives 2 * 2, while a plain tablet and a retina
    // phone share "@2x".
    return "@" + std::to_string((getDeviceType() == kIpad ? 2 : 1) * (isRetinaDevice() ? 2 : 1)) + "x";
}

std::string stripFileNameMultiplierDeviceSuffix(std::string fileName) {
    return Strip(std::move(fileName), {"@1x", "@2x", "@4x"});
}

}  // namespace orb::Utils
