#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "runtime/Tween.h"

namespace tolvaro {

// An event and its listeners, each of which ends with its owner.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void listen(Lease owner, Handler handler) {
        std::erase_if(listeners_, std::not_fn(&Listener::live));
        listeners_.push_back({std::move(owner), std::move(handler)});
    }

    bool heard() const { return std::ranges::any_of(listeners_, &Listener::live); }

    // Works on a copy, so a handler may add listeners or destroy the signal.
    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.live()) listener.handler(args...);
        }
    }

private:
    struct Listener {
        Lease owner;
        Handler handler;
        bool live() const { return !owner.expired(); }
    };

    std::vector<Listener> listeners_;
};

}  // namespace tolvaro
