#pragma once

#include "engine/scene/component.h"

namespace orb {

/// The splash screen's consent step. However it ends, the `IServiceHost` is told once that the game may go on.
class GDPRScript final : public Component {
public:
    void CheckConsent();
    void OnConsentSuccess();

    void OnFirstFrame() override { CheckConsent(); }
};

}  // namespace orb
