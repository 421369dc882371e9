// First Light, the title theme: bright, driving synthesisers in A minor that end in the major.
#include "music/song.h"

namespace synth {
namespace {

// Bars have 16 steps here. The last one is shared by two chords, with E replacing Esus4 on step 9.
constexpr auto verseChords = "Am | F | C | G | Am | F | Dm7 | Esus4 E";
// The first half of the verse, four bars. The closing C5 B4 is a pickup that steps down to the A4
// opening either answer.
constexpr auto call =
    "A4:3 C5 E5:4 D5:2 C5 D5 | E5:3 C5 A4:6 r:2 A4 |"
    "G4:3 C5 E5:4 D5:2 C5 E5 | D5:10 r:2 C5 B4";
// The last bar follows its chords: A4, the suspended note of Esus4, gives way to G#4 on step 9,
// just as E arrives.
constexpr auto fallingAnswer =
    "A4:3 C5 E5:4 D5:2 E5 G5 | A5:3 G5 F5:4 E5:2 C5:4 |"
    "D5:3 E5 F5:4 E5:2 D5 C5 | B4:4 A4 G#4:6 r:2";
// Interchangeable with fallingAnswer: also four bars, also resolving A to G# on step 9 of the
// last, but an octave higher.
constexpr auto risingAnswer =
    "A4:3 C5 E5:4 D5:2 E5 G5 | A5:3 G5 A5:4 C6:2 A5:4 |"
    "F5:3 E5 D5:4 E5:2 F5 A5 | A5:8 G#5:6 r:2";

// Bar 7 changes chord halfway. The tune's C6 sounds across that change, which works because C
// belongs to both the C and the F chord.
constexpr auto chorusChords = "F | G | Em7 | Am | Dm7 | G7 | C F | Esus4 E";
constexpr auto chorusTune =
    "A5:6 G5:2 A5:4 C6 | B5:6 A5:2 G5:4 D5 | G5:6 E5:2 G5:4 B5 | A5:6 G5:2 E5:6 r:2 |"
    "F5:6 E5:2 F5:4 A5 | G5:6 F5:2 D5:4 F5 | E5:3 G5 C6:4 B5:2 A5:4 | B5:8 G#5:4 E5";

// The call at half speed, climbing.
constexpr auto breakTune =
    "A4:6 C5 E5:4 | D5:6 E5 G5:4 | C5:6 E5 A5:4 | G5:12 r:4 |"
    "D5:6 F5 A5:4 | E5:6 G5 B5:4 | F5:6 A5 C6:4 | B5:16";
// The C# in the last bar is the major third of A, and it is what turns the minor key to major at
// the close.
constexpr auto endingTune = "A5:3 G5 A5:4 C6:6 | B5:3 A5 B5:4 D6:6 | C#6:16";

// Each group of four starts one chord note higher than the last, then 4321 runs back down to meet
// the next 0. The intro, the second verse and the breakdown all use it.
constexpr auto ripple = "0123 1234 2345 4321";

// The parts are references drawn from song, which therefore has to be declared, and so
// initialised, before them.
struct Arrangement {
    Song song{{.tempo = 124}};
    Part& lead = song.part(sawLead, {.reverb = 0.3, .echo = 0.3});
    Part& second = song.part(pulseLead, {.level = -6, .pan = -0.3, .reverb = 0.35, .echo = 0.2});
    Part& bell = song.part(glassBell, {.level = -5, .pan = 0.2, .reverb = 0.5, .echo = 0.4});
    Part& arp = song.part(synthPluck, {.level = -7, .reverb = 0.25, .echo = 0.45, .duck = 0.3});
    Part& pad = song.part(warmPad, {.level = -6, .reverb = 0.4, .duck = 0.55});
    Part& bass = song.part(sawBass, {.level = -2, .duck = 0.45, .lowCut = 35});
    Part& kick = song.kick(kickDrum, -2.5);
    Part& snare = song.part(snareDrum, {.level = -7, .reverb = 0.3});
    Part& clap = song.part(handClap, {.level = -10, .reverb = 0.35});
    Part& hat = song.part(hiHat, {.level = -14, .pan = 0.25, .reverb = 0.08});
    Part& toms = song.part(tomToms, {.level = -5, .reverb = 0.3, .lowCut = 60});
    Part& crash = song.part(crashCymbal, {.level = -13, .reverb = 0.2});
    Part& rush = song.part(riser, {.level = -13, .reverb = 0.4});

    void intro() {
        Section s = song.section("Am | F | Dm7 | Esus4 E");
        s.swell(0.55, 1).arpeggio(arp, ripple);
        s.swell(0.7, 0.9).sustain(pad);
        s.melody(bell, "A4:3 C5 E5:10 | A4:3 C5 F5:10 | A4:3 D5 F5:10 | E5:16");
        // The swell is applied after narrowing to bars 3 and 4, so the whole rise from 0.5 to 1
        // happens within those two bars.
        s.bars(3, 4).swell(0.5, 1).bass(bass, "1-");
        s.bars(3, 4).beat(kick, "x...");
        s.bar(4).beat(snare, "o... o.o. x.x. xxXX");
        s.bars(3, 4).hit(rush);
    }

    // The call fills bars 1 to 4 and the given answer bars 5 to 8, so an answer must be four bars
    // long. Hat and arpeggio are left to the callers, which is where the two verses differ.
    Section verse(std::string_view answer) {
        Section s = song.section(verseChords);
        s.swell(0.85, 0.85).melody(lead, call);
        // Starts at 0.85, the level the call was held at, so that the join between the two halves
        // is not heard as a jump.
        s.bars(5, 8).swell(0.85, 0.95).melody(lead, answer);
        s.swell(0.8, 0.8).sustain(pad);
        s.bass(bass, "1-1- 1-1- 1-1- 1-8-");
        s.beat(kick, "X...");
        s.beat(snare, ".... x...");
        s.hit(crash);
        return s;
    }

    void firstVerse() {
        Section s = verse(fallingAnswer);
        s.beat(hat, "o.x.");
        // The notes fall 3, 3, 3, 3, 2 and 2 steps apart, 16 in all, which pulls against the even
        // beat of the drums.
        s.swell(0.7, 0.7).arpeggio(arp, "0..1 ..2. .3.. 2.1.");
    }

    void secondVerse() {
        Section s = verse(risingAnswer);
        s.beat(hat, "ooXo");
        s.swell(0.75, 0.9).arpeggio(arp, ripple);
        // Takes the same text as the lead's answer. The two must match, or the harmony part would
        // shadow a different tune.
        s.bars(5, 8).secondVoice(second, risingAnswer);
        s.bar(8).beat(toms, ".... .... oo.x x.XX");
        s.bar(8).hit(rush);
    }

    // Complete by itself, and returned so that lastChorus() can thicken it without repeating the
    // patterns.
    Section chorus() {
        Section s = song.section(chorusChords);
        s.melody(lead, chorusTune);
        s.sustain(pad);
        s.arpeggio(arp, "0231 3424 5342 3120");
        s.bass(bass, "1-81");
        s.beat(kick, "X...");
        s.beat(snare, ".... X...");
        s.beat(clap, ".... X...");
        s.beat(hat, "xox-");
        s.hit(crash);
        s.bar(5).hit(crash);
        s.bar(8).beat(toms, ".... .... .... ooxX");
        return s;
    }

    void breakdown() {
        Section s = song.section("Fmaj7 | G | Am | C/E | Dm7 | Em7 | F | G");
        s.melody(bell, breakTune);
        s.swell(0.65, 1).sustain(pad);
        s.swell(0.5, 1).arpeggio(arp, ripple);
        s.bars(1, 4).swell(0.6, 0.6).bass(bass, "1--- ---- ---- ----");
        s.bars(5, 8).swell(0.6, 1).bass(bass, "1-");
        // The kick stops after bar 7, leaving bar 8 to the snare roll.
        s.bars(5, 7).beat(kick, "x...");
        s.bars(5, 8).beat(hat, "..x.");
        // Two bars, 32 steps: the strokes double from every second step to every step, and the
        // last two steps are silent to leave a gap before the chorus lands.
        s.bars(7, 8).swell(0.3, 1).beat(snare, "x.x. x.x. x.x. x.x. xxxx xxxx xxxx XX..");
        s.bars(7, 8).hit(rush);
        s.hit(crash);
    }

    void lastChorus() {
        Section s = chorus();
        s.secondVoice(second, chorusTune);
        s.swell(0.6, 0.6).melody(bell, chorusTune);
    }

    void ending() {
        Section s = song.section("F | G | A");
        s.melody(lead, endingTune);
        s.secondVoice(second, endingTune);
        s.sustain(pad);
        // Bass and kick strike together on steps 1, 4, 7, 11 and 13. The first four are also where
        // the melody's notes begin, so a change to one rhythm needs the others changed too.
        s.bars(1, 2).bass(bass, "1--1 --1- --1- 8-1-");
        s.bars(1, 2).beat(kick, "X..X ..X. ..x. x...");
        s.bars(1, 2).beat(snare, "X..X ..X. .... ....");
        s.bar(2).beat(toms, ".... .... oooo xxXX");
        s.hit(crash);
        s.bar(3).bass(bass, "1--- ---- ---- ----");
        s.bar(3).swell(1, 0.5).arpeggio(arp, "0123 4567 ---- ----");
        s.bar(3).hit(kick);
        s.bar(3).hit(crash);
    }
};

}  // namespace

// Builds 47 bars in playing order: 4 for the intro, 8 for each of the five middle sections and 3
// for the ending.
Stereo renderTrack() {
    Arrangement band;
    band.intro();
    band.firstVerse();
    band.secondVerse();
    band.chorus();
    band.breakdown();
    band.lastChorus();
    band.ending();
    return band.song.render();
}

}  // namespace synth
