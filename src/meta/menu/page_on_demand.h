#pragma once

#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace orb {

/// A page that is built the first time it is wanted, and kept from then on, so that one which a player may not open
/// holds no pictures, meshes or bodies through every level. Its content keeps its place among the other pages.
template <class T>
class PageOnDemand {
public:
    /// Builds the page, and gives its root or its popup.
    std::function<T&()> build;

    /// Builds it first if need be.
    const Ref<T>& Get() {
        if (!page_ && build) page_ = &std::exchange(build, nullptr)();
        return page_;
    }
    /// Empty while it is not built.
    const Ref<T>& IfBuilt() const { return page_; }

private:
    Ref<T> page_;
};

}  // namespace orb
