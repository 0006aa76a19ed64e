#pragma once

#include <cstdint>
#include <map>

namespace orb {

/// An entry in the list of every T that is switched on, which runs in the order in which they were made.
template <class T>
class EnabledEntry {
public:
    using List = std::map<uint64_t, T*>;

    EnabledEntry() = default;
    EnabledEntry(const EnabledEntry&) = delete;
    EnabledEntry& operator=(const EnabledEntry&) = delete;
    ~EnabledEntry() { Leave(); }

    static const List& All() { return Entries(); }
    void Join(T& owner) { Entries()[serial_] = &owner; }
    void Leave() { Entries().erase(serial_); }

private:
    /// Never freed, since entries may outlive other statics.
    static List& Entries() {
        static List& entries = *new List;
        return entries;
    }

    static inline uint64_t nextSerial_ = 0;
    uint64_t serial_ = nextSerial_++;
};

}  // namespace orb
