#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace orb {

/// Things known by an address: templates, materials, settings, texts. Each is made when first asked for and then
/// shared. For a load that completes on a later frame, see AssetReference.
class Assets {
public:
    template <class T>
    static void Register(std::string address, std::function<std::shared_ptr<T>()> make) {
        RegisterAny(std::move(address), typeid(T), std::move(make));
    }
    /// Registers a copy of `value`: a template, or a table of settings.
    template <class T>
    static void RegisterValue(std::string address, T value) {
        Register<T>(std::move(address), [value = std::move(value)] { return std::make_shared<T>(value); });
    }

    /// Null when no T has that address, or when making it fails, which is logged.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view address) {
        return std::static_pointer_cast<T>(LoadAny(address, typeid(T)));
    }

    /// The T under `key`, made by `make` unless it is still held. For content that many objects share.
    template <class T>
    static std::shared_ptr<T> Shared(const std::string& key, std::function<std::shared_ptr<T>()> make) {
        if (!IsRegistered(key)) Register<T>(key, std::move(make));
        return Load<T>(key);
    }

    static bool IsRegistered(std::string_view address);
    /// Lets go of the asset at that address unless something else holds it.
    static void Release(std::string_view address);
    static void ReleaseUnused();

private:
    using Maker = std::function<std::shared_ptr<const void>()>;
    static void RegisterAny(std::string address, const std::type_info& type, Maker make);
    static std::shared_ptr<void> LoadAny(std::string_view address, const std::type_info& type);
};

}  // namespace orb
