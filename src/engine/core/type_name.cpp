/*
 * Demangles a type's name through the C++ ABI, falls back to the raw name if that fails, and
 * strips the prefixes that game code does not write.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace orb {

std::string TypeName(const std::type_info& type) {
    // The ABI allocates the text with malloc, so it must go back through free.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view noise : {"orb::", "(anonymous namespace)::"}) {
        // Every occurrence goes, those inside template arguments too.
        for (size_t at = name.find(noise); at != name.npos; at = name.find(noise)) name.erase(at, noise.size());
    }
    return name;
}

}  // namespace orb
