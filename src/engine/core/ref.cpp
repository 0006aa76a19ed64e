#include "engine/core/ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace orb {
namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> free;
};

/// Never destroyed, so that statics may hold Refs and be tracked themselves.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        Handle::generations = slots.generations.data();
    }
    handle_.index = slots.free.back();
    handle_.generation = slots.generations[handle_.index];
    slots.free.pop_back();
}

void Tracked::Retire() {
    if (!IsAlive()) return;
    Slots& slots = TheSlots();
    // A slot whose generation wraps round to 0 is left unused.
    if (++slots.generations[handle_.index] != 0) slots.free.push_back(handle_.index);
}

void ThrowEmptyRef(const char* where) {
    constexpr std::string_view kTypeMark = "T = ";
    std::string_view type = where;
    if (const size_t mark = type.rfind(kTypeMark); mark != type.npos) type.remove_prefix(mark + kTypeMark.size());
    throw EmptyRefError("An empty Ref<" + std::string(type.substr(0, type.find(']'))) + "> was used");
}

}  // namespace orb
