// Ricochet: a breakneck chase in F sharp minor, broken beats over a growling bass.
#include "music/song.h"

namespace synth {
namespace {

// Each chord lasts two bars until the C# pair, where the suspension resolves from bar 7 to bar 8.
constexpr auto verseChords = "F#m | F#m | D | D | Bm7 | Bm7 | C#sus4 | C#";
// The F#5 in bar 7 is the suspended note of C#sus4. It resolves to E#5, the third of C#, in bar 8.
constexpr auto verseTune =
    "C#5:2 F#5 G#5 A5:4 G#5:2 F#5:4 | C#5:6 E5 F#5:4 |"
    "D5:2 F#5 G#5 A5:4 G#5:2 F#5:4 | D5:6 A5 F#5:4 |"
    "D5:2 F#5 A5 B5:4 A5:2 F#5:4 | D5:6 E5 F#5:4 | G#5:6 F#5 C#5:4 | E#5:12 r:4";

constexpr auto chorusChords = "Dmaj7 | E | F#m | A/C# | Bm7 | D | E | C#7";
// Only the first four bars of the chorus tune. One of the two closes below supplies the rest, and
// each has to be four bars long.
constexpr auto chorusOpening = "A5:12 F#5:2 A5 | B5:6 G#5 E5:4 | C#6:12 B5:2 A5 | E5:12 r:4";
// Ends on E#5, the third of C#7, which leaves the line hanging and wanting another chorus.
constexpr auto lowClose = "D5:6 F#5 B5:4 | A5:6 F#5 A5:4 | G#5:6 B5 E5:4 | G#5:8 E#5:6 r:2";
// Fits the same four chords but climbs to E6 and ends on C#6, the root. It is kept for the last
// chorus.
constexpr auto highClose = "F#5:6 B5 D6:4 | D6:6 C#6 A5:4 | B5:6 E6 B5:4 | C#6:14 r:2";

// Threes against the fours of the drums.
constexpr auto bounce = "4204 2042 0420 5313";

// As the parts are references obtained from song, moving it below them would use it before it is
// initialised.
struct Arrangement {
    Song song{{.tempo = 168, .echoSteps = 6}};
    Part& reed = song.part(pulseLead, {.level = -1, .reverb = 0.3, .echo = 0.3});
    Part& lead = song.part(sawLead, {.reverb = 0.4, .echo = 0.3});
    Part& bell = song.part(glassBell, {.level = -5, .pan = -0.2, .reverb = 0.55, .echo = 0.45});
    Part& arp = song.part(synthPluck, {.level = -8, .reverb = 0.2, .echo = 0.4, .duck = 0.2});
    Part& pad = song.part(warmPad, {.level = -7, .reverb = 0.5, .duck = 0.35});
    Part& voices = song.part(choir, {.level = -7, .reverb = 0.7});
    Part& bass = song.part(growlBass, {.level = -1, .duck = 0.4, .lowCut = 35});
    Part& kick = song.kick(kickDrum, -3);
    Part& snare = song.part(snareDrum, {.level = -4.5, .reverb = 0.14});
    Part& hat = song.part(hiHat, {.level = -14, .pan = -0.25});
    Part& seeds = song.part(shaker, {.level = -16, .pan = 0.4});
    Part& crash = song.part(crashCymbal, {.level = -13, .reverb = 0.2});
    Part& rush = song.part(riser, {.level = -12, .reverb = 0.4});

    // Expects an eight-bar section, since the snare is split into bars 1 to 6 and 7 to 8. The
    // two-bar pattern passes three times, then its second bar is replaced by a busier fill.
    void brokenBeat(const Section& s) {
        s.beat(kick, "X... .... ..X. ....  X.x. .... ..X. ....");
        s.bars(1, 6).beat(snare, ".... X..o .o.. X...  .... X..o .... X.o.");
        s.bars(7, 8).beat(snare, ".... X..o .o.. X...  .... X..x .x.o Xoxx");
        s.beat(hat, "X.x. x.xo X.x. x.xo");
        s.hit(crash);
    }

    // Takes a range already cut down to two bars, matching the 32 steps of the roll. The strokes
    // thicken from one a beat to four, and two silent steps at the end set off the next downbeat.
    void buildUp(const Section& twoBars) {
        twoBars.swell(0.3, 1).beat(snare, "x... x... x.x. x.x. x.x. x.x. xxxx XX..");
        twoBars.hit(rush);
    }

    void intro() {
        Section s = song.section(verseChords);
        s.swell(0.55, 1).arpeggio(arp, bounce);
        s.swell(0.7, 0.9).sustain(pad);
        // Hints at the verse by quoting the first four notes of its bars 1 and 3, with the last
        // one held.
        s.bars(1, 4).melody(bell, "C#5:2 F#5 G#5 A5:10 | r:16 | D5:2 F#5 G#5 A5:10");
        s.bars(5, 8).beat(hat, "x.o.");
        s.bars(5, 8).swell(0.4, 0.7).bass(bass, "1--- ---- ---- ----");
        buildUp(s.bars(7, 8));
    }

    Section verse() {
        Section s = song.section(verseChords);
        brokenBeat(s);
        s.melody(reed, verseTune);
        s.swell(0.75, 0.75).sustain(pad);
        // The bass joins the kick on steps 1 and 11 of both bars, so the two patterns should be
        // edited together.
        s.bass(bass, "1--- ---- --1- ----  1--- --8- --1- --5-");
        return s;
    }

    void secondVerse() {
        Section s = verse();
        s.arpeggio(arp, bounce);
        s.swell(0.7, 0.7).secondVoice(bell, verseTune);
        s.beat(seeds, "xoXo");
        s.bar(8).hit(rush);
    }

    // The close is a parameter because it is the one thing that differs between choruses; beat,
    // bass and opening stay the same.
    Section chorus(std::string_view close) {
        Section s = song.section(chorusChords);
        brokenBeat(s);
        s.melody(lead, chorusOpening);
        s.bars(5, 8).melody(lead, close);
        s.sustain(pad);
        s.arpeggio(arp, bounce);
        s.bass(bass, "1--- --1- --1- 8---");
        s.beat(seeds, "xoXo");
        return s;
    }

    void halfTime() {
        Section s = song.section(verseChords);
        s.melody(bell, verseTune);
        s.sustain(voices);
        s.swell(0.55, 0.7).bass(bass, "1--- ---- ---- ----");
        s.bars(1, 6).beat(kick, "x... .... .... ....");
        // One stroke on step 9 instead of the strong strokes on 5 and 13, which makes the tempo
        // feel halved. It stops at bar 6 because buildUp() plays the snare in bars 7 and 8.
        s.bars(3, 6).beat(snare, ".... .... x... ....");
        s.bars(5, 8).swell(0.5, 1).arpeggio(arp, bounce);
        s.hit(crash);
        buildUp(s.bars(7, 8));
    }

    void fullChorus(std::string_view close) {
        Section s = chorus(close);
        s.sustain(voices);
        s.swell(0.6, 0.6).secondVoice(reed, chorusOpening);
        // Must be the same close that chorus() gave the lead, as this part harmonises it.
        s.bars(5, 8).swell(0.6, 0.6).secondVoice(reed, close);
    }

    void ending() {
        Section s = song.section("D | E | F#m | F#m");
        s.melody(lead, "D5:2 F#5 G#5 A5:10 | E5:2 G#5 A5 B5:6 G#5:4 | F#5:16");
        s.bars(1, 3).sustain(voices);
        s.bars(1, 2).bass(bass, "1--- --1- ---- 8---");
        // Kick and bass land together on steps 1, 7 and 13, and the snare joins the first two.
        s.bars(1, 2).beat(kick, "X... ..X. .... X...");
        s.bars(1, 2).beat(snare, "X... ..X. .... ....  X... ..X. ..xx XxXX");
        s.hit(crash);
        s.bar(3).bass(bass, "1--- ---- ---- ----");
        s.bar(3).hit(kick);
        s.bar(3).hit(crash);
        // Runs one bar past everything else that is written: the tune and voices stop after bar 3,
        // and the arpeggio fades alone through bar 4.
        s.bars(3, 4).swell(1, 0.2).arpeggio(arp, bounce);
    }
};

}  // namespace

// Sixty bars: seven sections of 8 and an ending of 4. The choruses grow in order, first plain,
// then doubled, then doubled with the high close.
Stereo renderTrack() {
    Arrangement band;
    band.intro();
    band.verse();
    band.secondVerse();
    band.chorus(lowClose);
    band.halfTime();
    band.fullChorus(lowClose);
    band.fullChorus(highClose);
    band.ending();
    return band.song.render();
}

}  // namespace synth
