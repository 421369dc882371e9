/*
 * Converts between written notes, semitone numbers and frequencies, and cuts text into pieces; the
 * parsers work on views, so the caller's text must outlive what they return.
 */
#include "dsp/pitch.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace synth {

double hertz(int pitch) {
    constexpr int concertA = 69;
    return 440 * std::exp2(static_cast<double>(pitch - concertA) / octave);
}

int takeNoteName(std::string_view& text) {
    // A key's place in this string is its distance from C, the spaces standing for the black keys:
    // E is 4, F is 5.
    constexpr std::string_view keyboard = "C D EF G A B";
    const std::size_t key = text.empty() ? std::string_view::npos : keyboard.find(text.front());
    if (key == std::string_view::npos) {
        throw std::invalid_argument("not a note: " + std::string(text));
    }
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    // Not wrapped into the octave: "Cb" gives -1, so that "Cb4" comes to 59, one below middle C.
    return static_cast<int>(key) + accidental;
}

int parsePitch(std::string_view text) {
    const int name = takeNoteName(text);
    // Only the octave is left in the text by now. "F#4" gives 6 + 12 * 5 = 66; a missing number
    // makes stoi throw.
    return name + octave * (std::stoi(std::string(text)) + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace synth
