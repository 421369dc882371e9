/*
 * Collects parts and sections, then mixes them into one stereo recording. Sections must be asked
 * for in playing order, since each starts at the step where the last one ended. render takes the
 * parts one by one: it performs the notes, filters, pans, ducks and levels the sound, and feeds
 * the dry mix and two effect sends, whose echoes and reverb join at the end.
 */
#include "music/song.h"

#include <cmath>
#include <map>
#include <tuple>

#include "dsp/kit.h"

namespace synth {
namespace {

constexpr double lowestAudible = 30;
constexpr double echoFeedback = 0.42;

// A lift of the treble over the whole mix, which keeps quiet music clear.
Signal brightened(Signal sound) {
    return highShelf(std::move(sound), 2500, gainOf(2.5));
}

}  // namespace

Part& Song::part(Instrument instrument, const Strip& strip) {
    // A deque keeps its elements in place as it grows at the end, so the references handed out,
    // and kick_, stay valid.
    return parts_.emplace_back(Part{instrument, strip});
}

Part& Song::kick(Instrument instrument, double level) {
    Part& drum = part(instrument, {.level = level, .lowCut = lowestAudible});
    kick_ = &drum;
    return drum;
}

Section Song::section(std::string_view chords) {
    const int stepsPerBar = style_.beatsPerBar * style_.stepsPerBeat;
    std::vector<Chord> voiced = parseChords(chords, stepsPerBar, lastVoicing_);
    lastVoicing_ = voiced.back().voicing;
    Section next(steps_, stepsPerBar, std::move(voiced));
    steps_ += next.steps();
    return next;
}

Stereo Song::render() const {
    Stereo mix, toHall, toEcho;
    for (const Part& part : parts_) {
        const Strip& strip = part.strip;
        Stereo sound = panned(highPass(perform(part), strip.lowCut), strip.pan);
        if (kick_) duck(sound, strip.duck);
        // Measured after ducking, so the level holds for what is heard: a part at -20 with a level
        // of -5 gets 15 dB.
        const double gain = gainOf(strip.level - loudness(sound));
        mixInto(mix, sound, gain);
        mixInto(toHall, sound, gain * strip.reverb);
        mixInto(toEcho, sound, gain * strip.echo);
    }
    mixInto(mix, echoes(toEcho, style_.echoSteps * stepSeconds(), echoFeedback));
    mixInto(mix, reverb(toHall, style_.hall));
    // The level is left to the mastering.
    return trimmed({brightened(std::move(mix.left)), brightened(std::move(mix.right))});
}

double Song::stepSeconds() const {
    return 60 / (style_.tempo * style_.stepsPerBeat);
}

double Song::timeOf(int step) const {
    // With a swing of 0.2, step 3 falls at 3.2 and step 4 at 4.
    return (step + style_.swing * (step % 2)) * stepSeconds();
}

// Notes that differ only a little in force share one rendering.
Stereo Song::perform(const Part& part) const {
    constexpr double shadesOfForce = 20, unevenness = 0.07;
    std::map<std::tuple<int, std::size_t, double>, Stereo> rendered;
    Dice dice(part.notes.size());
    Stereo out;
    for (const Note& note : part.notes) {
        const double start = timeOf(note.start), held = timeOf(note.start + note.length) - start;
        const double shade = std::round(note.force * shadesOfForce) / shadesOfForce;
        // A new key gives an empty sound, which is the sign to render it. The instrument gets the
        // rounded force, 0.73 as 0.75, while the mix below uses the exact one.
        Stereo& sound = rendered[{note.pitch, frames(held), shade}];
        if (sound.size() == 0) sound = part.instrument({hertz(note.pitch), held, shade});
        mixInto(out, sound, note.force * dice.between(1 - unevenness, 1 + unevenness), start);
    }
    return out;
}

void Song::duck(Stereo& sound, double depth) const {
    // A depth of 0.2 falls to 0.8 within 8 ms, holds to 50 ms and is back at 1 by 240 ms; a depth
    // of 0 leaves the sound as it was.
    const Signal dip = contour({{0, 1}, {0.008, 1 - depth}, {0.05, 1 - depth}, {0.24, 1}});
    for (const Note& beat : kick_->notes) {
        const std::size_t start = frames(timeOf(beat.start));
        for (std::size_t i = 0; i < dip.size() && start + i < sound.size(); ++i) {
            sound.left[start + i] *= dip[i];
            sound.right[start + i] *= dip[i];
        }
    }
}

}  // namespace synth
