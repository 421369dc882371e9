#pragma once

#include <memory>

namespace tolvaro {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

// Owns an object of a C library: Handle<SDL_Window, SDL_DestroyWindow>.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace tolvaro
