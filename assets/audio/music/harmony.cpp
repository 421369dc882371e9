/*
 * Turns chord symbols into chords with a root, a bass note, intervals and a voicing. parseChords
 * walks the bars and hands each chord's voicing on to the next, so the order of the symbols
 * affects the notes. The methods of Chord then pick single notes out of a finished chord.
 */
#include "music/harmony.h"

#include <fmt/core.h>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "dsp/pitch.h"

namespace synth {
namespace {

constexpr int lowestBass = 31;      // G1
constexpr int lowestVoice = 52;     // E3
constexpr int homeOfTopVoice = 67;  // G4
constexpr std::size_t mostVoices = 4;

// The first pitch at or above `floor` that has the same name as `pitch`.
int placedFrom(int floor, int pitch) {
    // % keeps the sign of its left side, hence the added octave and the second %. For floor 52 and
    // pitch 9, -43 % 12 is -7, which becomes 5, and the result is 57.
    return floor + ((pitch - floor) % octave + octave) % octave;
}

std::vector<int> intervalsOf(std::string_view quality) {
    // The order counts: bassNote finds the third, fifth and seventh at places 1, 2 and 3, so a
    // ninth stands behind the seventh.
    static const std::map<std::string_view, std::vector<int>> qualities{
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},        {"sus4", {0, 5, 7}},
        {"add9", {0, 4, 7, 2}},   {"m6", {0, 3, 7, 9}},    {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},  {"m7", {0, 3, 7, 10}},   {"m7b5", {0, 3, 6, 10}},
        {"7sus4", {0, 5, 7, 10}}, {"9", {0, 4, 7, 10, 2}}, {"m9", {0, 3, 7, 10, 2}}};
    const auto found = qualities.find(quality);
    if (found != qualities.end()) return found->second;
    throw std::invalid_argument(fmt::format("not a kind of chord: {}", quality));
}

// Counts against a voicing: leaps, straying from home, and a semitone at its top or bottom.
int awkwardness(const std::vector<int>& voicing, const std::vector<int>& previous) {
    constexpr int clash = 12;
    int cost = std::abs(voicing.back() - homeOfTopVoice);
    if (voicing[1] - voicing[0] == 1 || voicing.rbegin()[0] - voicing.rbegin()[1] == 1) {
        cost += clash;
    }
    if (previous.empty()) return cost;
    return cost + std::abs(voicing.back() - previous.back()) +
           std::abs(voicing.front() - previous.front());
}

std::vector<int> smoothestVoicing(const Chord& chord, const std::vector<int>& previous) {
    std::vector<int> tones = chord.intervals;
    if (tones.size() > mostVoices) tones.erase(tones.begin());  // the bass has the root
    std::vector<std::vector<int>> inversions;
    // Each floor gives an inversion within an octave; repeats do no harm, as the first of the
    // cheapest wins. For Em9 with nothing before it, the root goes and 55 59 62 66 costs 1 for its
    // top, while 59 62 66 67 costs 12 for the semitone there.
    for (int floor = lowestVoice; floor < lowestVoice + octave; ++floor) {
        std::vector<int>& voicing = inversions.emplace_back();
        for (const int tone : tones) voicing.push_back(placedFrom(floor, chord.root + tone));
        std::ranges::sort(voicing);
    }
    return std::ranges::min(inversions, {},
                            [&](const auto& voicing) { return awkwardness(voicing, previous); });
}

}  // namespace

int Chord::voice(int index) const {
    const int voices = static_cast<int>(voicing.size());
    return voicing[index % voices] + octave * (index / voices);
}

int Chord::bassNote(char degree) const {
    const int lowest = placedFrom(lowestBass, bass);
    switch (degree) {
        case '1':
            return lowest;
        case '3':
        case '5':
        case '7':
            // '3', '5' and '7' become places 1, 2 and 3; at throws for a '7' on a plain triad.
            return placedFrom(lowest, root + intervals.at((degree - '1') / 2));
        case '8':
            return lowest + octave;
    }
    throw std::invalid_argument(fmt::format("not a degree: {}", degree));
}

int Chord::below(int pitch) const {
    for (const int gap : {3, 4, 8, 9, 5, 7}) {  // thirds, sixths, the fourth, the fifth
        // Under 60 on a C chord, 57 and 56 are no chord tones, but 52 is, so the gap of 8 is
        // taken.
        if (std::ranges::count(intervals, placedFrom(0, pitch - gap - root))) return pitch - gap;
    }
    return pitch - octave;
}

std::vector<Chord> parseChords(std::string_view text, int stepsPerBar, std::vector<int> previous) {
    std::vector<Chord> chords;
    int step = 0;
    for (const std::string_view bar : split(text, '|')) {
        const auto symbols = split(bar, ' ');
        for (const std::string_view symbol : symbols) {
            auto fields = split(symbol, '/');
            Chord chord{.start = step, .length = stepsPerBar / static_cast<int>(symbols.size())};
            // The note name has to come off first: what is left of the field is the kind of chord
            // that intervalsOf looks up.
            chord.root = takeNoteName(fields[0]);
            chord.bass = fields.size() > 1 ? takeNoteName(fields[1]) : chord.root;
            chord.intervals = intervalsOf(fields[0]);
            previous = chord.voicing = smoothestVoicing(chord, previous);
            step += chord.length;
            chords.push_back(std::move(chord));
        }
    }
    return chords;
}

}  // namespace synth
