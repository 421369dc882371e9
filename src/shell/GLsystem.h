// The tap mask.
#pragma once

#include <optional>

#include "shell/layers.h"

namespace tolvaro {

// Keeps fingers off the front end and the field while they change. Overlays lie above it.
class TapMask {
public:
    static constexpr float unnoticeable = 0.01F;

    TapMask(Layers& layers, const Log& log) : layers_(layers), log_(log) {}

    // Without an opacity a new mask is all but invisible, and one that is up stays as it is.
    void buildTapMask(std::optional<float> alpha = std::nullopt);

    // The mask takes taps until it has faded.
    void removeTapMask();

    bool up() const { return TAPMASK_ != nullptr; }

private:
    Layers& layers_;
    const Log& log_;
    Owned<Group> TAPMASK_;
    Shape* shade_ = nullptr;
    bool fading_ = false;
};

}  // namespace tolvaro
