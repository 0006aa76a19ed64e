#pragma once

#include "sdk/global_service.h"

namespace orb {

/// Shows a short notice over everything, which goes away by itself.
class IToaster : public IGlobalService<IToaster> {
public:
    virtual void Show(const std::string& message) = 0;
};

}  // namespace orb
