#pragma once

#include "engine/scene/component.h"

namespace orb {

/// The base of a component that is set up with one T.
template <class T>
class SceneBehaviour : public Component {
protected:
    virtual void Init(T t1) = 0;
};

}  // namespace orb
