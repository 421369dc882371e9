/*
 * Does the arithmetic on buffers. Sums and products take their first operand by value and work in
 * that copy, so a caller who moves a sound in saves the copying. The stereo forms hand each
 * channel to the mono ones with the same arguments, which keeps both sides equally long.
 */
#include "dsp/signal.h"

#include <cmath>

namespace synth {

void Stereo::resize(std::size_t length) {
    left.resize(length);
    right.resize(length);
}

void mixInto(Signal& mix, const Signal& sound, double gain, double start) {
    const std::size_t offset = frames(start);
    // Grows the mix with silence but never shortens it: half a second mixed in at 0.8 s makes a
    // mix of 1 s last 1.3 s.
    mix.resize(std::max(mix.size(), offset + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[offset + i] += sound[i] * gain;
}

void mixInto(Stereo& mix, const Stereo& sound, double gain, double start) {
    mixInto(mix.left, sound.left, gain, start);
    mixInto(mix.right, sound.right, gain, start);
}

Signal operator+(Signal a, const Signal& b) {
    mixInto(a, b);
    return a;
}

Signal operator*(Signal sound, const Signal& shape) {
    // Cutting to the shorter length first keeps the loop inside both buffers, and lets a curve end
    // a sound.
    sound.resize(std::min(sound.size(), shape.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] *= shape[i];
    return sound;
}

Signal operator*(Signal sound, double gain) {
    for (float& sample : sound) sample *= gain;
    return sound;
}

Stereo operator+(Stereo a, const Stereo& b) {
    mixInto(a, b);
    return a;
}

Stereo operator*(Stereo sound, const Signal& shape) {
    return {std::move(sound.left) * shape, std::move(sound.right) * shape};
}

Stereo operator*(Stereo sound, double gain) {
    return {std::move(sound.left) * gain, std::move(sound.right) * gain};
}

Signal after(double seconds, Signal sound) {
    sound.insert(sound.begin(), frames(seconds), 0.0f);
    return sound;
}

Stereo after(double seconds, Stereo sound) {
    return {after(seconds, std::move(sound.left)), after(seconds, std::move(sound.right))};
}

Stereo panned(Stereo sound, const Control& position) {
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // The squares of the two gains add up to 2 at any position. The centre leaves both sides
        // as they were, and a hard side gets 1.41 while the other falls silent.
        sound.left[i] *= std::sqrt(1 - position[i]);
        sound.right[i] *= std::sqrt(1 + position[i]);
    }
    return sound;
}

}  // namespace synth
