/*
 * Keeps a catalogue of makers by address, each with the asset it has made, if any. Loading makes
 * the asset on first use and hands out shared pointers to that one; releasing drops it only while
 * nobody else holds it, and the maker stays for the next load.
 */
#include "engine/assets/assets.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace orb {
namespace {

struct Entry {
    const std::type_info* type = nullptr;
    std::function<std::shared_ptr<const void>()> make;
    std::shared_ptr<const void> made;

    void ReleaseIfUnused() {
        // A count of 1 means that the catalogue is the last holder.
        if (made.use_count() == 1) made.reset();
    }
};

struct Catalogue final : System {
    std::map<std::string, Entry, std::less<>> entries;
};

Entry* FindEntry(std::string_view address) {
    auto& entries = Engine::Get<Catalogue>().entries;
    const auto found = entries.find(address);
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace

void Assets::RegisterAny(std::string address, const std::type_info& type, Maker make) {
    // Registering an address again replaces its maker and forgets the asset made before; those who
    // hold that asset keep it.
    Engine::Get<Catalogue>().entries[std::move(address)] = {&type, std::move(make)};
}

std::shared_ptr<void> Assets::LoadAny(std::string_view address, const std::type_info& type) {
    Entry* entry = FindEntry(address);
    // The type must match exactly, because Load casts the untyped pointer to T without a check of
    // its own.
    if (!entry || *entry->type != type) return nullptr;
    // When making fails, `made` stays null and the next load tries again.
    if (!entry->made) Guarded(address, [entry] { entry->made = entry->make(); });
    return std::const_pointer_cast<void>(entry->made);
}

bool Assets::IsRegistered(std::string_view address) {
    return FindEntry(address) != nullptr;
}

void Assets::Release(std::string_view address) {
    if (Entry* entry = FindEntry(address)) entry->ReleaseIfUnused();
}

void Assets::ReleaseUnused() {
    for (auto& [address, entry] : Engine::Get<Catalogue>().entries) entry.ReleaseIfUnused();
}

}  // namespace orb
