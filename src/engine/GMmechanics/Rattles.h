// A ball pinched against a solid hits it many times a second. What pays at a contact pays once for
// the whole rattle, so each listener asks here whether a contact is news.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "runtime/Clock.h"
#include "runtime/Physics.h"

namespace tolvaro {

class Rattles {
public:
    explicit Rattles(const Clock& clock) : clock_(clock) {}

    // Whether the contact that the body `listener` hears is news, and not part of a rattle between
    // the two that goes on. A sensor's always is.
    bool news(const Body& listener, const Contact& contact);

private:
    struct Rattle {
        Duration quietUntil{};
        bool going = false;
    };

    const Clock& clock_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, Rattle> pairs_;  // the listener first
};

}  // namespace tolvaro
