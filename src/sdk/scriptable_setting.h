#pragma once

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace orb {

/// The base of a settings asset T, whose address is its class name.
template <class T>
class ScriptableSetting {
public:
    /// Loaded once. Null, with a line in the log, while there is no such asset.
    static T* Instance() {
        if (!instance && IsExist()) instance = Assets::Load<T>(Address());
        if (!instance) Log::Info("Failed to get instance of {}", Address());
        return instance.get();
    }
    static bool IsExist() { return Assets::IsRegistered(Address()); }

    /// How content supplies the asset.
    static void Provide(T settings) {
        Assets::RegisterValue(Address(), std::move(settings));
        instance.reset();
    }

private:
    static std::string Address() { return TypeName(typeid(T)); }

    static inline std::shared_ptr<T> instance;
};

}  // namespace orb
