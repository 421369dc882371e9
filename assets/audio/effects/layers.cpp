/*
 * Builds the short layers that effects add together, out of filtered noise, falling sines and
 * rings of partials. Some lean on others: tick and crackle end in puff, and blast adds a thump and
 * a puff to a roar. The seeds written here are constants or come from the arguments, and nothing
 * is kept between calls.
 */
#include "effects/layers.h"

#include <cmath>

namespace synth {

Signal tick(double hz) {
    return puff(hz, 0.014);
}

Signal thump(double hz, double seconds) {
    // Overdriven, so that a small loudspeaker still has overtones to play.
    return saturated(struck(sine(settle(hz * 2.2, hz, seconds / 3), seconds)), 1.8);
}

Signal puff(const Control& hz, double seconds) {
    // The starting pitch, cut to a whole number, is the seed, so it must not be negative. Puffs
    // from 2200 and 3200 Hz thus get different seeds.
    const Signal air = noise(seconds, static_cast<std::uint64_t>(hz[0]));
    return normalised(struck(bandPass(bandPass(air, hz, 0.9), hz, 0.9)));
}

Signal wood(double hz, double seconds) {
    return ring(hz, {{1, 0.7, seconds}, {2.57, 0.3, seconds / 2}, {4.2, 0.12, seconds / 3}});
}

Signal glass(double hz, double seconds) {
    return ring(hz, {{1, 0.6, seconds}, {2.32, 0.3, seconds * 0.6}, {4.25, 0.12, seconds * 0.3}});
}

Signal steel(double hz, double seconds) {
    // These gains add up to 3.83 in size, against 1.12 at most for wood, glass and coin, so only
    // steel is normalised.
    return normalised(ring(hz, {{1, 1, seconds},
                                {1.47, -0.7, seconds * 0.9},
                                {2.09, 0.7, seconds * 0.7},
                                {2.76, -0.55, seconds * 0.6},
                                {3.93, 0.4, seconds * 0.45},
                                {5.4, -0.3, seconds * 0.3},
                                {7.13, 0.18, seconds * 0.2}}));
}

Signal coin(double hz, double seconds) {
    return ring(hz, {{1, 0.5, seconds},
                     {1.005, 0.2, seconds},
                     {1.73, 0.2, seconds * 0.6},
                     {2.33, 0.15, seconds * 0.5},
                     {3.91, 0.07, seconds * 0.3}});
}

Stereo whoosh(const Signal& hz, double peak, double q) {
    const auto side = [&](std::uint64_t seed) {
        // Both sides share one noise and add one of their own, which gives width without emptying
        // the middle.
        const Signal air = noise(hz.seconds()) + noise(hz.seconds(), seed);
        return normalised(swelled(lowPass(bandPass(air, hz, q), hz * 3), peak));
    };
    return {side(2), side(3)};
}

Signal hum(const Control& hz, const Control& cutoff, double seconds) {
    const Signal buzz = saw(hz, seconds) + fm(hz, seconds, 2.01, 2.5) * 0.6;
    return normalised(lowPass(buzz, cutoff, 3));
}

Signal motor(const Signal& hz) {
    const double seconds = hz.seconds();
    // The sine swells twice in each cycle, once upside down, so at 100 Hz the gears grind 50 times
    // a second.
    const Signal gears = bandPass(noise(seconds), hz * 9, 2) * sine(hz * 0.25, seconds);
    return normalised(lowPass(pulse(hz, seconds, 0.3), hz * 7, 2) + gears * 4);
}

Stereo roar(const Control& cutoff, double seconds, double peak) {
    const auto side = [&](std::uint64_t seed) {
        const Signal gas = lowPass(noise(seconds) + noise(seconds, seed), cutoff, 1);
        // Each side also uses the next seed up, which is why the sides are 4 and 6 rather than 4
        // and 5.
        const Signal flutter = normalised(lowPass(noise(seconds, seed + 1), 30));
        return normalised(swelled(gas + gas * flutter, peak));
    };
    return {side(4), side(6)};
}

Stereo blast(double hz, double seconds) {
    return roar(settle(5500, hz * 7, seconds * 1.2), seconds, 0.004) +
           thump(hz, seconds * 0.6) * 0.35 + puff(1400, 0.09) * 0.5;
}

Stereo shower(const Debris& debris) {
    Dice dice(debris.pieces);
    Stereo out;
    for (int piece = 0; piece < debris.pieces; ++piece) {
        // A piece never overtakes the next, as the draw stays below 1. With 4 pieces, piece 2 and
        // a draw of 0.4, progress is 0.6: the gain is 0.49 times its own draw, and it lands at
        // 0.46 of `seconds`.
        const double progress = (piece + dice.between(0, 0.8)) / debris.pieces;
        const double hz = dice.between(debris.lowHz, debris.highHz);
        const Stereo placed = panned(debris.material(hz, debris.ringTime), dice.between(-0.8, 0.8));
        const double gain = (1 - 0.85 * progress) * dice.between(0.5, 1);
        mixInto(out, placed, gain, debris.seconds * std::pow(progress, 1.5));
    }
    return out;
}

Stereo crackle(int sparks, double seconds) {
    // Debris wants a plain function of two doubles, and puff takes a Control, so this adapts it.
    const auto spark = [](double hz, double length) { return puff(hz, length); };
    return shower({spark, sparks, 1200, 5500, seconds, 0.008});
}

Stereo jingle(Instrument instrument, std::string_view notes, double gap, double held) {
    constexpr double width = 0.7;
    const auto names = split(notes, ' ');
    Stereo out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Spreads the notes evenly about the centre: three sit at -0.23, 0 and 0.23, and a single
        // one at 0.
        const double place = width * ((i + 0.5) / names.size() - 0.5);
        const Stereo note = instrument({hertz(parsePitch(names[i])), held});
        mixInto(out, panned(note, place), 1 / std::sqrt(names.size()), i * gap);
    }
    return out;
}

}  // namespace synth
