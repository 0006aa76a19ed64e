#pragma once

#include "sdk/global_service.h"

namespace orb {

/// How much it matters when a validator fails.
enum class EValidatorLevel { None, Warning, Error };

/// One row of the debug panel: whether something that the SDK needs is there.
class IValidator {
public:
    virtual ~IValidator() = default;

    virtual EValidatorLevel Level() const = 0;
    virtual std::string Name() const = 0;
    virtual bool IsValid() const = 0;
};

/// Named after the T that it checks.
template <class T, EValidatorLevel level>
class IValidatorT : public IValidator {
public:
    EValidatorLevel Level() const override { return level; }
    std::string Name() const override { return TypeName(typeid(T)); }
};

template <class T, EValidatorLevel level>
class IValidatorService final : public IValidatorT<T, level> {
public:
    bool IsValid() const override { return IGlobalService<T>::Exist(); }
};

}  // namespace orb
