// The arranger: a stretch of chords, and the ways in which a part can play over them.
#pragma once

#include <string_view>
#include <vector>

#include "instruments/instruments.h"
#include "music/harmony.h"
#include "music/notation.h"

namespace synth {

// A part's strip on the mixing desk.
struct Strip {
    double level = 0;  // loudness while it plays, in dB against the lead
    double pan = 0;
    double reverb = 0;
    double echo = 0;
    double duck = 0;  // how far it dips under each beat of the kick drum, from 0 to 1
    double lowCut = 140;
    int octaves = 0;
};

struct Part {
    Instrument instrument;
    Strip strip;
    std::vector<Note> notes;
};

class Section {
public:
    Section(int start, int stepsPerBar, std::vector<Chord> chords);

    int steps() const { return chords_.back().start + chords_.back().length; }

    // Views of this section: its bars `first` to `last`, counted from 1; all of it, played with a
    // force that moves from `from` to `to`.
    Section bars(int first, int last) const;
    Section bar(int number) const { return bars(number, number); }
    Section swell(double from, double to) const;

    // Take a tune.
    void melody(Part& part, std::string_view tune, int octaves = 0) const;
    void secondVoice(Part& part, std::string_view tune) const;

    // Take a rhythm, whose signs are forces for `beat` and `chords`, voices of the chord from
    // "0" up for `arpeggio`, and degrees for `bass`, with ">" for a step into the next chord.
    void beat(Part& part, std::string_view rhythm) const;
    void chords(Part& part, std::string_view rhythm) const;
    void arpeggio(Part& part, std::string_view rhythm) const;
    void bass(Part& part, std::string_view rhythm) const;

    // Holds each chord for as long as it lasts.
    void sustain(Part& part) const;

    // One stroke on the first beat, held throughout.
    void hit(Part& part) const;

private:
    const Chord& chordAt(int step) const;
    double accentAt(int step) const;
    void play(Part& part, Note note) const;

    int start_, stepsPerBar_;
    std::vector<Chord> chords_;
    double firstForce_ = 1, lastForce_ = 1;
};

}  // namespace synth
