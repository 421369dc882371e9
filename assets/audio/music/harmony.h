// Chord symbols, and which notes the band plays for them.
#pragma once

#include <string_view>
#include <vector>

namespace synth {

struct Chord {
    int start, length;           // in steps
    int root, bass;              // semitones above C
    std::vector<int> intervals;  // semitones above the root: root, third, fifth and any others
    std::vector<int> voicing;    // pitches around middle C, rising, all within an octave

    // Counts up the voicing from 0, and on into the octaves above.
    int voice(int index) const;

    // '1' is the bass note and '8' its octave; '3', '5' and '7' are the chord's tones above it.
    int bassNote(char degree) const;

    // The tone of this chord that sounds best under a melody note.
    int below(int pitch) const;
};

// Chords, bar by bar; those in one bar share it equally: "Am | F/A | Dm7 G7".
// Each is voiced so that the voices move as little as they can, at first from `previous`.
std::vector<Chord> parseChords(std::string_view text, int stepsPerBar, std::vector<int> previous);

}  // namespace synth
