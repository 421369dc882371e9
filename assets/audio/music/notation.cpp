/*
 * Reads the two small notations into lists of notes and strokes, with times counted in steps from
 * the start of the text. Both readers throw when the text does not fill its bars or steps evenly.
 */
#include "music/notation.h"

#include <fmt/core.h>
#include <stdexcept>
#include <string>

#include "dsp/pitch.h"

namespace synth {

std::vector<Note> parseTune(std::string_view text, int stepsPerBar) {
    std::vector<Note> notes;
    // length lives outside the loops, so it carries on across rests and bar lines until a new
    // number comes.
    int step = 0, length = 1;
    for (const std::string_view bar : split(text, '|')) {
        const int barEnd = step + stepsPerBar;
        for (const std::string_view word : split(bar, ' ')) {
            const auto fields = split(word, ':');
            if (fields.size() > 1) length = std::stoi(std::string(fields[1]));
            if (fields[0] != "r") notes.push_back({step, length, parsePitch(fields[0])});
            step += length;
        }
        if (step != barEnd) {
            throw std::invalid_argument(fmt::format("not {} steps: {}", stepsPerBar, bar));
        }
    }
    return notes;
}

std::vector<Stroke> parseRhythm(std::string_view text, int steps) {
    std::string signs(text);
    std::erase(signs, ' ');
    // The empty check comes first, as it guards the division by signs.size(). A leading hold is
    // refused because strokes.back() would have nothing to lengthen.
    if (signs.empty() || signs.front() == '-' || steps % signs.size() != 0) {
        throw std::invalid_argument(fmt::format("does not fill {} steps: {}", steps, text));
    }
    std::vector<Stroke> strokes;
    for (int step = 0; step < steps; ++step) {
        const char sign = signs[step % signs.size()];
        if (sign == '-') {
            ++strokes.back().length;
        } else {
            strokes.push_back({step, 1, sign});
        }
    }
    // Silences stay in the list until here, so that a hold after one lengthens the silence and not
    // the stroke before it.
    std::erase_if(strokes, [](const Stroke& stroke) { return stroke.sign == '.'; });
    return strokes;
}

double forceOf(char sign) {
    switch (sign) {
        case 'X':
            return 1;
        case 'x':
            return 0.75;
        case 'o':
            return 0.45;
    }
    throw std::invalid_argument(fmt::format("not a stroke: {}", sign));
}

}  // namespace synth
