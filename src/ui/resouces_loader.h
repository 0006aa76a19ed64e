#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace orb {

class Graphic;
class Image;

/// Boots the arena layer behind a splash: makes its objects from the registered templates, one to a frame so that the
/// bar keeps moving, hands over to the shell and destroys its own object. What is not registered is skipped.
class ResoucesLoader final : public Component {
public:
    /// The bar's length when it is full, in its parent's units. Its own rect is a 200th of that.
    static constexpr float kBarLength = 0.52083333f;
    static constexpr float kFullBarScale = 200;

    Ref<Graphic> splashGreyLeft, splashGreyRight;  ///< Behind the splash, together filling the screen.
    Ref<Image> splash;
    Ref<Image> loading, loadingBG;

    void SetLoading(float value);

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine Load();
    Routine LoadMenu();
    Routine LoadGame();
    Routine FadeSplash();
    void HandOver();

    /// Notes how long the step took since the one before, and lets a frame show the bar.
    Routine EndStep(std::string key, float progress);
    void SetSplashAlpha(float alpha);

    std::vector<std::pair<std::string, double>> loadingTimes;
    double stepStart = 0;
};

}  // namespace orb
