#pragma once

#include "level/authoring/remote_control.h"

namespace orb {

/// On a handle: the values of its piece as a designer edits them. After every edit frame they are held to their limits
/// and written into the controller.
class Presets : public Component {
public:
    /// Finds the controller and takes its values. Once is enough: call it before setting any.
    virtual void Init() = 0;
    virtual void SetValues() = 0;
    /// `source` is of the same kind.
    virtual void CopyFrom(Presets& source) = 0;

    void Refresh() {
        Init();
        SetValues();
    }
    void OnAfterEditFrame() override { Refresh(); }
};

struct NoSettings {};

/// The presets of one kind of piece. `Settings` holds the values, and is a base of the controller too.
template <class Controller, class Settings = NoSettings>
class PresetsOf : public Presets, public Settings {
public:
    Ref<Controller> controller;

    void Init() final {
        if (controller) return;
        const auto& piece = Object().template Require<RemoteControl>().controller;
        controller = piece ? piece->template Get<Controller>() : nullptr;
        if constexpr (kHasSettings) {
            if (controller) Settings::operator=(*controller);
        }
    }

    void SetValues() override {
        if constexpr (kHasSettings) {
            if (controller) static_cast<Settings&>(*controller) = *this;
        }
    }

    void CopyFrom(Presets& source) override {
        source.Init();
        Init();
        Settings::operator=(dynamic_cast<const PresetsOf&>(source));
        SetValues();
    }

private:
    static constexpr bool kHasSettings = !std::is_same_v<Settings, NoSettings>;
};

}  // namespace orb
