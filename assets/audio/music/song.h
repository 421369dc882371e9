// A piece of music: its parts, its sections one after another, and the mix.
#pragma once

#include <deque>
#include <string_view>

#include "dsp/space.h"
#include "music/section.h"

namespace synth {

struct Style {
    double tempo;  // beats a minute
    int beatsPerBar = 4;
    int stepsPerBeat = 4;
    double swing = 0;  // the part of a step by which every second one is late
    int echoSteps = 3;
    Room hall = {.size = 1, .decay = 2.2, .brightness = 6000};
};

class Song {
public:
    explicit Song(const Style& style) : style_(style) {}

    Part& part(Instrument instrument, const Strip& strip);

    // The part that the others duck under.
    Part& kick(Instrument instrument, double level);

    // Appends a section with these chords.
    Section section(std::string_view chords);

    // The finished recording, before it is mastered.
    Stereo render() const;

private:
    double stepSeconds() const;
    double timeOf(int step) const;
    Stereo perform(const Part& part) const;
    void duck(Stereo& sound, double depth) const;

    Style style_;
    std::deque<Part> parts_;
    const Part* kick_ = nullptr;
    int steps_ = 0;
    std::vector<int> lastVoicing_;
};

// Each file of tracks/ defines this.
Stereo renderTrack();

}  // namespace synth
