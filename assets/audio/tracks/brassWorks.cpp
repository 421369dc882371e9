// Brass Works: strutting funk in E Dorian, with horns, clavinet and an organ solo.
#include "music/song.h"

namespace synth {
namespace {

constexpr auto vampChords = "Em9 | A9 | Em9 | A9 | Em9 | A9 | Cmaj7 | B7";
// The lines join into one string, so each but the last ends with a bar sign. A length holds until
// a new one is given: the first bar is 2 + 1 + 1 + 2 + 1 + 3 + 2 + 1 + 3 = 16 steps.
constexpr auto riff =
    "E4:2 r:1 G4 r:2 A4:1 B4:3 A4:2 G4:1 E4:3 | G4:2 E4:1 r:3 C#4:2 D4:1 E4:3 r:4 |"
    "E4:2 r:1 G4 r:2 A4:1 B4:3 D5:2 B4:1 E5:3 | C#5:3 B4 A4:4 r:6 |"
    "E4:2 r:1 G4 r:2 A4:1 B4:3 A4:2 G4:1 E4:3 | G4:2 A4:1 r:3 C#5:2 B4:1 A4:3 r:2 G4:1 A4 |"
    "B4:3 G4 E5:4 D5:2 B4 G4 | F#4:3 A4 B4:2 r D#5:1 r F#5:2 r";

// Round the circle of fifths, the tune stepping down with it.
constexpr auto chorusChords = "Am7 | D9 | Gmaj7 | Cmaj7 | F#m7b5 | B7 | Em9 | Em9 E7";
// The last bar waits until step 10 for G#4, the third of the E7 that takes over at step 8.
constexpr auto chorusTune =
    "E5:6 G5:2 r E5 D5:1 C5:3 | E5:3 D5 A4:6 r:2 C5 |"
    "D5:6 F#5:2 r D5 C5:1 B4:3 | D5:3 B4 G4:6 r:2 B4 |"
    "C5:6 E5:2 r C5 B4:1 A4:3 | B4:3 D#5 F#5:4 A5:2 G5 F#5 |"
    "E5:10 r:2 D5:1 E5 G5:2 | E5:2 r:8 G#4:2 B4 D5";

constexpr auto soloTune =
    "r:2 B4:1 D5 E5:2 G5:1 E5 r:2 D5:1 E5:3 r:2 | G5:1 A5:2 G5:1 E5:2 C#5 r B4:1 C#5 E5:4 |"
    "r:2 B4:1 D5 E5:2 G5:1 A5 Bb5 B5:3 A5:1 G5 E5:2 | A5:3 G5 E5:2 F#5:1 E5 C#5:2 r:4 |"
    "B5:2 D6:1 B5:2 D6:1 B5:2 A5:1 G5 A5:2 G5:1 E5:3 | C#6:3 B5 A5:2 G5:1 F#5 E5 F#5 G5:2 A5 |"
    "B5:6 G5:1 E5 B5:2 G5:1 E5 D5 E5 G5:2 | F#5:1 A5 B5:2 D#6:4 B5:1 A5 F#5 D#5 B4:2 r";

constexpr auto endingTune =
    "B4:3 G4 E5:4 D5:2 B4 G4 | F#4:3 A4 B4:2 r D#5:1 r F#5:2 r |"
    "E5:2 r:1 G5 r:2 A5:1 B5:3 r:2 D5:1 D#5 r:2 | E5:12 r:4";

// song has to come first: members are initialised in the order they are declared, and each Part&
// below refers into it. A copy's references would still point into the first song, so an
// Arrangement is to be used where it is built.
struct Arrangement {
    Song song{
        {.tempo = 110, .swing = 0.2, .hall = {.size = 0.7, .decay = 1.3, .brightness = 6500}}};
    Part& horns = song.part(brass, {.reverb = 0.28, .echo = 0.1});
    Part& lowHorns = song.part(brass, {.level = -5.5, .pan = 0.35, .reverb = 0.3});
    Part& solo = song.part(organ, {.level = -0.5, .reverb = 0.3, .echo = 0.18});
    Part& pad = song.part(organ, {.level = -9, .pan = 0.3, .reverb = 0.3});
    Part& clav = song.part(clavinet, {.level = -7, .pan = -0.5, .reverb = 0.15, .echo = 0.12});
    // The default cut of 140 Hz would thin out the low notes, which reach down to F#1, about 46
    // Hz.
    Part& bass = song.part(slapBass, {.level = -1.5, .duck = 0.2, .lowCut = 35});
    Part& kick = song.kick(kickDrum, -3.5);
    Part& snare = song.part(snareDrum, {.level = -6, .reverb = 0.2});
    Part& clap = song.part(handClap, {.level = -11, .reverb = 0.3});
    Part& hat = song.part(hiHat, {.level = -14, .pan = 0.3});
    Part& hands = song.part(congas, {.level = -11, .pan = 0.45, .reverb = 0.2});
    Part& toms = song.part(tomToms, {.level = -6, .reverb = 0.2, .lowCut = 60});
    Part& crash = song.part(crashCymbal, {.level = -14, .reverb = 0.2});

    // Takes an even number of bars, because the snare pattern fills 32 steps, and chords of at
    // least four tones, because the bass asks for a '7'.
    void groove(const Section& s) {
        s.bass(bass, "1--8 ..1. .57- 8.>-");
        s.chords(clav, "x.oX .o.x ..Xo .xo.");
        s.beat(kick, "X..x ..X. ..x. ....");
        s.beat(snare, ".... X..o .o.. X...  .... X..o .... X.oo");
        s.beat(hat, "Xoxo Xoxo Xoxo Xox-");
    }

    void intro() {
        Section s = song.section("Em9 | A9 | Em9 | B7");
        s.bars(1, 2).chords(clav, "x.oX .o.x ..Xo .xo.");
        s.bars(1, 2).beat(hat, "Xoxo");
        s.bars(1, 2).beat(kick, "x...");
        groove(s.bars(3, 4));
        s.bar(4).chords(lowHorns, ".... .... x..x ..X-");
    }

    void verse() {
        Section s = song.section(vampChords);
        groove(s);
        s.melody(horns, riff);
        // The force moves with the place in the view, so the four chords come in at 0.6, 0.675,
        // 0.75 and 0.825.
        s.bars(5, 8).swell(0.6, 0.9).sustain(pad);
        s.bar(4).chords(lowHorns, ".... .... ...x .X-.");
        s.bar(8).beat(toms, ".... .... .... oxxX");
        s.hit(crash);
    }

    Section chorus() {
        Section s = song.section(chorusChords);
        s.melody(horns, chorusTune);
        s.secondVoice(lowHorns, chorusTune);
        s.sustain(pad);
        // Every chord here has four voices, so 0 to 3 stay within its voicing; on a triad, 3 would
        // be the lowest voice an octave up.
        s.arpeggio(clav, "0.21 .3.2 0.21 .32.");
        s.bass(bass, "1-8. 1-81 1-8. 5->-");
        s.beat(kick, "X...");
        s.beat(snare, ".... X...");
        s.beat(clap, ".... X...");
        s.beat(hat, "xox-");
        s.hit(crash);
        return s;
    }

    void organSolo() {
        Section s = song.section(vampChords);
        s.melody(solo, soloTune);
        s.beat(hands, "..oo X.o. .oo. X.XX");
        s.bars(1, 4).bass(bass, "1--. ..1. .... 7-8.");
        s.bars(1, 4).beat(kick, "X... ..x. .... ....");
        s.bars(1, 4).beat(clap, ".... x...");
        s.bars(1, 4).chords(clav, "..x. ...o ..x. ....");
        s.bars(1, 4).beat(hat, "x.o.");
        groove(s.bars(5, 8));
        s.bars(5, 8).chords(lowHorns, "x... ..x- .... ....");
        s.bar(8).beat(toms, ".... .... oo.x x.XX");
    }

    void lastChorus() {
        Section s = chorus();
        // Equal ends make a steady 0.45, for the organ alone, as swell returns a view and leaves s
        // at full force. The 1 puts the tune an octave above the horns.
        s.swell(0.45, 0.45).melody(solo, chorusTune, 1);
        s.beat(hands, "..oo X.o. .oo. X.XX");
    }

    void ending() {
        Section s = song.section("Cmaj7 | B7 | Em9 | Em9");
        groove(s.bars(1, 2));
        s.melody(horns, endingTune);
        // Counts from bar 3, and matches the horns' last two bars step for step, three octaves
        // down.
        s.bars(3, 4).melody(bass, "E2:2 r:1 G2 r:2 A2:1 B2:3 r:2 D2:1 D#2 r:2 | E2:12 r:4");
        s.bar(3).beat(snare, "X..x ..xX .... xx..");
        s.bar(3).beat(kick, "X... ...X .... x...");
        s.bar(4).chords(lowHorns, "x--- ---- ---- ....");
        s.bar(4).sustain(pad);
        s.bar(4).hit(kick);
        s.bar(4).hit(crash);
    }
};

}  // namespace

Stereo renderTrack() {
    Arrangement band;
    // The order of these calls is the order in the song, since each adds a section behind the
    // last. Together they make 40 bars, or 160 beats, about 87 seconds at 110 a minute.
    band.intro();
    band.verse();
    band.chorus();
    band.organSolo();
    band.lastChorus();
    band.ending();
    return band.song.render();
}

}  // namespace synth
