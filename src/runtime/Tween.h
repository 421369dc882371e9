#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/duration.h"

namespace tolvaro {

class Scope;

using Action = std::function<void()>;

// Expires when the scope that it was taken from is cancelled or destroyed.
using Lease = std::weak_ptr<const void>;

enum class Easing { linear, inExpo, inOutExpo };

// Moves numbers from where they stand to their targets. Set it up in the statement that starts it:
//     card.to({.alpha = 0}, 800ms).eased(Easing::inExpo).then([&] { card.remove(); });
class Tween {
public:
    Tween(Lease owner, Duration start, Duration length);

    Tween& move(float& value, float target);
    Tween& eased(Easing easing);
    Tween& then(Action done);

    // Gives the tween another owner: it ends with whichever goes first.
    Tween& within(Scope& scope);

    // Asked in every frame how fast the tween goes on: 1 as it was set, 0 holds it where it
    // stands, -1 takes it back towards where it began. Its end waits as long as it is held back.
    Tween& pacedBy(std::function<float()> pace);

    bool live() const;
    void advance(Duration now);

private:
    struct Track {
        float* value;
        float from;
        float to;
    };

    Lease owner_;
    std::vector<Lease> otherOwners_;
    std::function<float()> pace_;
    Duration start_;
    Duration lastAdvance_;
    Duration length_;
    Easing easing_ = Easing::linear;
    std::vector<Track> tracks_;
    Action done_;
};

}  // namespace tolvaro
