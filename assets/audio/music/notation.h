// How tunes and rhythms are written down. Time is counted in steps, usually sixteenth notes.
#pragma once

#include <string_view>
#include <vector>

namespace synth {

struct Note {
    int start, length;  // in steps
    int pitch;
    double force = 1;
};

// A tune, bar by bar: "A4:3 C5 E5:6 r:4 | F#5:16".
// The number after a colon is the length of that note and of those that follow; "r" is a rest.
// Throws if a bar does not add up.
std::vector<Note> parseTune(std::string_view text, int stepsPerBar);

struct Stroke {
    int start, length;
    char sign;
};

// A rhythm, one sign for each step, repeated to fill `steps`: "X--. o.x-".
// "." is silence, "-" holds the stroke before it, and spaces are only for the eye.
std::vector<Stroke> parseRhythm(std::string_view text, int steps);

// The force of the signs for drums and chords: "X" hard, "x" medium, "o" soft.
double forceOf(char sign);

}  // namespace synth
