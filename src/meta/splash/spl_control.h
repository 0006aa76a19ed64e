#pragma once

#include "foundation/singleton.h"

namespace orb {

class Image;
class Text;

/// The splash screen: shows the version and a loading bar, and then leads on to the play scene.
class SPl_Control final : public SingletonSceneBehaviour<SPl_Control> {
public:
    Ref<Image> img_bar;
    Ref<Text> txtverrsion;
    bool showAdsOpen = false;  ///< It has handed over to the play scene.

    /// Fills the bar, and then loads the play scene.
    void LoadScene();

    void OnFirstFrame() override;
};

}  // namespace orb
