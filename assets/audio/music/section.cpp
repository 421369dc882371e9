/*
 * Writes notes into parts for one stretch of a song. Each way of playing parses its text or walks
 * the chords, works out pitch, length and force in steps from the section's start, and hands the
 * notes to play, which alone moves them to song time and adds them to the part. bars and swell
 * return altered copies, so they can be chained without touching the section they came from.
 */
#include "music/section.h"

#include <cmath>
#include <stdexcept>

#include "dsp/pitch.h"

namespace synth {

Section::Section(int start, int stepsPerBar, std::vector<Chord> chords)
    : start_(start), stepsPerBar_(stepsPerBar), chords_(std::move(chords)) {}

Section Section::bars(int first, int last) const {
    // With 16 steps a bar, bars 3 to 4 are steps 32 up to but not including 64. The kept chords
    // count from 0 again while start_ moves on by 32, so notes still land at the same place in the
    // song.
    const int from = (first - 1) * stepsPerBar_, to = last * stepsPerBar_;
    if (from < 0 || from >= to || to > steps()) throw std::out_of_range("no such bars");
    Section view = *this;
    view.start_ += from;
    std::erase_if(view.chords_,
                  [=](const Chord& chord) { return chord.start < from || chord.start >= to; });
    for (Chord& chord : view.chords_) chord.start -= from;
    return view;
}

Section Section::swell(double from, double to) const {
    Section view = *this;
    view.firstForce_ = from;
    view.lastForce_ = to;
    return view;
}

void Section::melody(Part& part, std::string_view tune, int octaves) const {
    for (const Note& note : parseTune(tune, stepsPerBar_)) {
        const double force = note.length > 2 ? 1 : accentAt(note.start);
        play(part, {note.start, note.length, note.pitch + octaves * octave, force});
    }
}

void Section::secondVoice(Part& part, std::string_view tune) const {
    for (const Note& note : parseTune(tune, stepsPerBar_)) {
        play(part, {note.start, note.length, chordAt(note.start).below(note.pitch)});
    }
}

void Section::beat(Part& part, std::string_view rhythm) const {
    for (const auto& [start, length, sign] : parseRhythm(rhythm, steps())) {
        play(part, {start, length, 0, forceOf(sign)});
    }
}

void Section::chords(Part& part, std::string_view rhythm) const {
    for (const auto& [start, length, sign] : parseRhythm(rhythm, steps())) {
        const Chord& chord = chordAt(start);
        // A stroke is cut where its chord ends: 4 steps struck at step 14 of a 16-step chord last
        // 2.
        const int held = std::min(length, chord.start + chord.length - start);
        for (const int pitch : chord.voicing) play(part, {start, held, pitch, forceOf(sign)});
    }
}

void Section::arpeggio(Part& part, std::string_view rhythm) const {
    for (const auto& [start, length, sign] : parseRhythm(rhythm, steps())) {
        play(part, {start, length, chordAt(start).voice(sign - '0'), accentAt(start)});
    }
}

void Section::bass(Part& part, std::string_view rhythm) const {
    for (const auto& [start, length, sign] : parseRhythm(rhythm, steps())) {
        // '>' looks up the chord at the step where the stroke ends and plays a semitone under its
        // bass; the remainder wraps from the last chord to the section's first.
        const int pitch = sign == '>' ? chordAt((start + length) % steps()).bassNote('1') - 1
                                      : chordAt(start).bassNote(sign);
        play(part, {start, length, pitch, accentAt(start)});
    }
}

void Section::sustain(Part& part) const {
    for (const Chord& chord : chords_) {
        for (const int pitch : chord.voicing) play(part, {chord.start, chord.length, pitch});
    }
}

void Section::hit(Part& part) const {
    play(part, {0, steps(), 0});
}

const Chord& Section::chordAt(int step) const {
    // Takes the first chord that ends after the step. step must be below steps(), or there is no
    // chord to find.
    return *std::ranges::find_if(
        chords_, [=](const Chord& chord) { return step < chord.start + chord.length; });
}

// Players lean on the strong parts of the bar.
double Section::accentAt(int step) const {
    if (step % stepsPerBar_ == 0) return 1;
    return step % 2 == 0 ? 0.9 : 0.8;
}

void Section::play(Part& part, Note note) const {
    if (note.start >= steps()) throw std::out_of_range("a tune is longer than its section");
    // The ramp follows the place within the section, so it must come before start_ is added. From
    // 0.6 to 0.9, a note halfway is scaled by 0.75.
    note.force *= std::lerp(firstForce_, lastForce_, static_cast<double>(note.start) / steps());
    note.start += start_;
    note.pitch += part.strip.octaves * octave;
    part.notes.push_back(note);
}

}  // namespace synth
