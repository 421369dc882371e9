// Pitches are counted in semitones; 60 is middle C, written "C4".
#pragma once

#include <string_view>
#include <vector>

namespace synth {

inline constexpr int octave = 12;

double hertz(int pitch);

// Takes a letter and its accidental ("F#", "Bb") off the front of `text`: semitones above C.
int takeNoteName(std::string_view& text);

// Reads a note with its octave, such as "F#4".
int parsePitch(std::string_view text);

// The non-empty pieces of `text` between separators.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace synth
