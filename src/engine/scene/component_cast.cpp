#include "engine/scene/component_cast.h"

#include <functional>
#include <unordered_set>
#include <utility>

namespace orb::detail {
namespace {

using TypePair = std::pair<const std::type_info*, const std::type_info*>;

struct HashPair {
    size_t operator()(const TypePair& pair) const {
        const std::hash<const void*> hash;
        return hash(pair.first) * 31 + hash(pair.second);
    }
};

/// Per thread, as painters may look at components too. A type may have more than one type_info, which costs only
/// another entry.
std::unordered_set<TypePair, HashPair>& Misses() {
    thread_local std::unordered_set<TypePair, HashPair> misses;
    return misses;
}

}  // namespace

bool IsKnownNot(const std::type_info& type, const std::type_info& wanted) {
    return Misses().contains({&type, &wanted});
}

void NoteNot(const std::type_info& type, const std::type_info& wanted) {
    Misses().insert({&type, &wanted});
}

}  // namespace orb::detail
