// The Last Gate: a heroic gallop in F major and twelve-eight, for horns, strings and big drums.
#include "music/song.h"

namespace synth {
namespace {

// Bars 7 and 8 change chord halfway, on step 7 of 12, so the harmony moves twice as fast into the
// close.
constexpr auto marchChords = "F | Eb | Bb/D | F | F | Eb | Db Eb | Csus4 C";
// Each bar adds up to 12 steps, four beats of three: the first is 3+5+1+1+1+1. In the last bar F5
// hangs over Csus4 and drops to E5 on step 7, exactly when C arrives.
constexpr auto marchTune =
    "F4:3 C5:5 Bb4:1 A4 Bb4 C5 | Bb4:3 G4 Eb4:5 G4:1 | F4:3 Bb4:2 C5:1 D5:3 C5:2 Bb4:1 | C5:9 r:3 |"
    "F4:3 C5:5 Bb4:1 A4 Bb4 C5 | Eb5:3 Bb4 G5:5 Eb5:1 | F5:3 Eb5:2 Db5:1 Eb5:3 F5:2 G5:1 |"
    "F5:6 E5:5 r:1";

// In the last two bars the lowest named notes climb G, A, Bb, C, one each half bar, and the tune
// keeps to notes of those chords.
constexpr auto anthemChords = "Dm | Bb | F | C/E | Dm | Bb | Gm7 F/A | Bb C";
constexpr auto anthemTune =
    "A5:6 F5:2 G5:1 A5:3 | Bb5:5 A5:1 F5:3 D5 | C5:3 F5 A5:5 G5:1 | G5:9 E5:3 |"
    "A5:6 F5:2 G5:1 A5:3 | D6:5 C6:1 Bb5:3 F5 | G5:3 Bb5 A5 C6 | D6:3 Bb5 C6:5 r:1";

// The march's leap of a fifth, heard from afar and in the minor.
constexpr auto lullTune =
    "D5:3 A5:5 G5:1 F5 G5 A5 | G5:3 E5 C5:6 | Bb4:3 F5:5 E5:1 D5 E5 F5 | E5:3 C#5 A4:6 |"
    "G4:3 D5:5 C5:1 Bb4 C5 D5 | A4:3 F5:6 D5:3 | Bb4:3 F5:5 E5:1 D5 E5 F5 | E5:6 A5";

// The march's opening again, with the same lengths and the same leap of a fifth, now Db5 to Ab5.
// It settles on A5, the major third of the final F.
constexpr auto endingTune = "Db5:3 Ab5:5 G5:1 F5 G5 Ab5 | G5:3 Eb5 Bb5:3 G5:1 Ab5 Bb5 | A5:12";

// Long-short on each beat, striking its first and third steps. The last beat fills its middle step
// with the octave to push into the next bar.
constexpr auto gallop = "1.1 1.1 1.1 181";

// Three steps to the beat is why patterns here are grouped in threes and a bar is 12 characters
// long. The song comes first because the part references are drawn from it.
struct Arrangement {
    Song song{{.tempo = 132,
               .stepsPerBeat = 3,
               .echoSteps = 2,
               .hall = {.size = 1.2, .decay = 2.5, .brightness = 5500}}};
    Part& horns = song.part(brass, {.reverb = 0.42});
    // The same brass instrument as horns, but a separate part, so that harmony and chords get
    // their own level and place in the stereo field.
    Part& lowHorns = song.part(brass, {.level = -6, .pan = 0.35, .reverb = 0.45});
    Part& violins = song.part(strings, {.level = -1, .pan = -0.2, .reverb = 0.45});
    Part& wind = song.part(flute, {.level = -3, .reverb = 0.5, .echo = 0.2});
    Part& runs = song.part(pizzicato, {.level = -7, .pan = -0.25, .reverb = 0.3, .echo = 0.15});
    Part& bell = song.part(glassBell, {.level = -11, .pan = 0.4, .reverb = 0.5, .octaves = 1});
    Part& voices = song.part(choir, {.level = -6, .reverb = 0.6});
    Part& bass = song.part(sawBass, {.level = -2.5, .duck = 0.25, .lowCut = 35});
    Part& kick = song.kick(kickDrum, -4);
    Part& snare = song.part(snareDrum, {.level = -8, .pan = 0.1, .reverb = 0.35});
    Part& toms = song.part(tomToms, {.level = -6, .reverb = 0.4, .lowCut = 55});
    Part& hat = song.part(hiHat, {.level = -16, .pan = 0.3});
    Part& crash = song.part(crashCymbal, {.level = -12, .reverb = 0.3});

    void intro() {
        Section s = song.section("F | Eb/F | Db | Csus4 C");
        s.beat(toms, "X.o x.. X.o xoo");
        s.swell(0.6, 1).sustain(voices);
        s.swell(0.6, 1).arpeggio(runs, "012 321");
        s.bars(3, 4).bass(bass, "1-- ---");
        s.bars(3, 4).chords(lowHorns, "x-- ooo x-- X--");
        s.bar(4).swell(0.4, 1).beat(snare, "xxx");
    }

    // Returned unfinished in a sense useful to secondMarch(), which adds harmony, voices and
    // cymbals over the same eight bars.
    Section march() {
        Section s = song.section(marchChords);
        s.melody(horns, marchTune);
        s.arpeggio(runs, "012 321");
        s.bass(bass, gallop);
        s.beat(kick, "X.. ... X.. ...");
        s.beat(snare, "..o x.o ..o xoo");
        s.bar(8).beat(toms, "... ... oox xXX");
        s.hit(crash);
        return s;
    }

    void secondMarch() {
        Section s = march();
        s.secondVoice(lowHorns, marchTune);
        s.swell(0.7, 1).sustain(voices);
        s.beat(hat, "Xox");
        // Stops at bar 7 because march() has already written a tom fill into bar 8.
        s.bars(1, 7).beat(toms, "X.. ... ..x ...");
    }

    Section anthem() {
        Section s = song.section(anthemChords);
        s.melody(violins, anthemTune);
        s.sustain(voices);
        s.chords(lowHorns, "x-- ..o x-- ooo");
        s.arpeggio(bell, "012 321");
        // The gallop's rhythm without its gaps: the middle step is held instead of silent, so the
        // anthem flows where the march is clipped.
        s.bass(bass, "1-1 1-1 1-1 8-1");
        s.beat(kick, "X.. ..x X.. ...");
        s.beat(snare, "... X.. ... X.o");
        s.beat(hat, "Xox");
        s.bar(8).beat(toms, "... ... oox xXX");
        s.hit(crash);
        s.bar(5).hit(crash);
        return s;
    }

    // No kick at all, and the pizzicato drops from six notes per half bar to four. The closing A
    // leads back to the Dm that opens the anthem.
    void lull() {
        Section s = song.section("Dm | C | Bb | A | Gm | Dm/F | Bb | Asus4 A");
        s.melody(wind, lullTune);
        s.swell(0.6, 1).sustain(voices);
        s.swell(0.6, 1).arpeggio(runs, "0.1 2.1");
        s.swell(0.5, 0.8).bass(bass, "1-- --- --- ---");
        s.swell(0.4, 0.9).beat(toms, "X.. ... ..x X..");
        s.bars(7, 8).swell(0.25, 1).beat(snare, "Xxx");
    }

    void ending() {
        Section s = song.section("Db | Eb | F");
        s.melody(horns, endingTune);
        s.swell(0.7, 0.7).melody(violins, endingTune);
        s.sustain(lowHorns);
        s.sustain(voices);
        // The gallop and the toms cover bars 1 and 2 only, so the last bar can ring on one held
        // bass note and a single tom stroke.
        s.bars(1, 2).bass(bass, gallop);
        s.bars(1, 2).beat(toms, "X.o x.o X.o xxX");
        s.bar(2).swell(0.5, 1).beat(snare, "Xxx");
        s.beat(kick, "X.. ... ... ...");
        s.beat(crash, "X.. ... ... ...");
        s.bar(3).bass(bass, "1-- --- --- ---");
        s.bar(3).arpeggio(bell, "012 345 6-- ---");
        s.bar(3).hit(toms);
    }
};

}  // namespace

Stereo renderTrack() {
    Arrangement band;
    band.intro();
    band.march();
    band.secondMarch();
    band.anthem();
    band.lull();
    // The second anthem is the first with the horns added to the violins' tune. This relies on
    // anthem() returning its section, and swell() holds the horns at 0.8 throughout.
    band.anthem().swell(0.8, 0.8).melody(band.horns, anthemTune, -1);
    band.ending();
    return band.song.render();
}

}  // namespace synth
