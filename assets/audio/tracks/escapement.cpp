// Escapement: a sly clockwork waltz in G minor for music box and plucked strings.
#include "music/song.h"

namespace synth {
namespace {

// Sixteen bars with one chord each. waltzTune and counterTune must stay sixteen bars long too, or
// the harmony drifts under them.
constexpr auto waltzChords =
    "Gm | Gm | Cm | Cm | F7 | F7 | Bb | D7 | Gm | G7 | Cm | Ab/C | Gm/D | D7 | Gm | Gm";
// A bar holds 12 steps, three beats of four. A note without a length takes the one before it, so
// D5:4 G5:2 A5 Bb5:4 adds up as 4+2+2+4.
constexpr auto waltzTune =
    "D5:4 G5:2 A5 Bb5:4 | A5:2 G5 F#5 G5 D5:4 | Eb5:4 G5:2 A5 C6:4 | G5:8 r:4 |"
    "C5:4 F5:2 G5 A5:4 | G5:2 F5 E5 F5 Eb5:4 | D5:4 F5 Bb5 | A5:8 r:4 |"
    "D5:4 G5:2 A5 Bb5:4 | B5:2 D6 B5 G5 F5:4 | Eb5:4 G5 C6 | Eb6:6 C6:2 Ab5:4 |"
    "Bb5:4 A5:2 G5 D5:4 | F#5:2 A5 C6:4 F#5 | G5:12 | r:12";
// Moves where the waltz rests, and mostly against it.
constexpr auto counterTune =
    "Bb4:12 | Bb4:4 A4 Bb4 | C5:8 G4:4 | Eb4:4 G4 Bb4 | A4:12 | C5:8 A4:4 | Bb4:8 F4:4 |"
    "F#4:4 A4 C5 | Bb4:12 | D5:8 B4:4 | C5:8 G4:4 | Ab4:8 C5:4 | D5:8 Bb4:4 | A4:8 C5:4 |"
    "Bb4:4 D5 Bb4 | G4:8 r:4";

// Ends on D7, the dominant that pulls back to the Gm at the start of lastWaltz().
constexpr auto trioChords =
    "Eb | F | Dm7 | Gm | Cm7 | F7 | Bb | Bb7 | Eb | Ebm | Bb/F | Gm | Cm | A7/C# | Dsus4 | D7";
// The tune bends with the chords: G5 over Eb in bar 9 becomes Gb5 over Ebm in bar 10, and the G5
// held over Dsus4 falls to F#5 when D7 arrives.
constexpr auto trioTune =
    "G5:8 Bb5:4 | A5:6 G5:2 F5:4 | F5:8 A5:4 | G5:6 F5:2 D5:4 |"
    "Eb5:8 G5:4 | F5:6 Eb5:2 C5:4 | D5:12 | F5:4 G5 Ab5 |"
    "G5:8 Bb5:4 | Gb5:8 Bb5:4 | D6:6 C6:2 Bb5:4 | G5:8 D5:4 |"
    "Eb5:4 G5 C6 | C#6:4 A5 G5 | G5:8 A5:4 | F#5:8 r:4";

// The spring runs down.
constexpr auto endingTune =
    "Eb6:2 C6 Ab5 Eb5 Ab5 C6 | Bb5:3 G5 D5 G5 | F#5:4 A5 C6 | A5:6 F#5 | G5:12";

// The song must stay the first member: members are initialised in declaration order, and the parts
// below are references obtained from it.
struct Arrangement {
    Song song{{.tempo = 148, .beatsPerBar = 3, .echoSteps = 4}};
    Part& box = song.part(musicBox, {.pan = 0.1, .reverb = 0.4, .echo = 0.12});
    Part& violins = song.part(strings, {.level = -0.5, .pan = -0.1, .reverb = 0.45});
    Part& wind = song.part(flute, {.level = -4, .pan = -0.35, .reverb = 0.4});
    Part& plucks = song.part(pizzicato, {.level = -5, .reverb = 0.35});
    Part& ripples = song.part(harp, {.level = -6, .pan = 0.25, .reverb = 0.4});
    Part& voices = song.part(choir, {.level = -9, .reverb = 0.6});
    Part& bass = song.part(fingerBass, {.level = -2.5, .reverb = 0.1, .lowCut = 35});
    Part& kick = song.kick(softKick, -7);
    Part& clock = song.part(rimClick, {.level = -13, .pan = 0.45, .reverb = 0.3});
    Part& brush = song.part(brushedSnare, {.level = -11, .pan = -0.2, .reverb = 0.25});
    Part& ratchet = song.part(hiHat, {.level = -17, .pan = -0.45, .reverb = 0.15});
    Part& cymbal = song.part(crashCymbal, {.level = -16, .reverb = 0.4});

    // Bass, kick and clock mark beat one, the plucks answer on two and three. The bass pattern
    // spans two bars so that its fifth leads out of the second.
    void oomPahPah(const Section& s) {
        s.bass(bass, "1--- --.. ....  1--- --.. 5--.");
        s.chords(plucks, ".... X... x...");
        s.beat(kick, "X... .... ....");
        s.beat(clock, "X... o... o...");
    }

    void intro() {
        Section s = song.section("Gm | Gm | Gm | Gm | Gm | Eb | Cm6 | D7");
        s.beat(clock, "X... o... o...");
        s.beat(ratchet, ".... .... ....  .... ..oo xxX.");
        s.swell(0.55, 0.7).arpeggio(box, "3--- 5--- 4---");
        s.bars(3, 8).chords(plucks, ".... x... o...");
        s.bars(5, 8).bass(bass, "1--- ---- ....");
    }

    // Returns its section so that lastWaltz() can lay more parts over the same bars.
    Section waltz() {
        Section s = song.section(waltzChords);
        oomPahPah(s);
        s.melody(box, waltzTune);
        s.bars(9, 16).beat(brush, ".... x... x.o.");
        s.beat(ratchet, "..o. ..o. ..x.");
        return s;
    }

    void trio() {
        Section s = song.section(trioChords);
        s.melody(violins, trioTune);
        s.bars(9, 16).sustain(voices);
        s.arpeggio(ripples, "0-1- 2-3- 4-2-");
        s.bass(bass, "1--- ---- 8--.");
        s.beat(kick, "X... .... ..o.");
        s.beat(brush, ".... x.o. x...  .... x... xooo");
        s.hit(cymbal);
        s.bar(9).hit(cymbal);
    }

    void lastWaltz() {
        Section s = waltz();
        s.melody(wind, counterTune);
        // Bars 1 to 8 only, because waltz() has already put this brush pattern in bars 9 to 16 and
        // a call on the whole section would double it there.
        s.bars(1, 8).beat(brush, ".... x... x.o.");
        s.bars(9, 16).sustain(voices);
        s.bars(9, 16).arpeggio(ripples, "0-1- 2-3- 4-2-");
        s.hit(cymbal);
    }

    void ending() {
        Section s = song.section("Ab/C | Gm/D | D7 | D7 | Gm");
        s.swell(0.9, 0.8).melody(box, endingTune);
        s.swell(0.9, 0.6).sustain(voices);
        s.bass(bass, "1--- ---- ----");
        // The four bars hold 6, 4, 3 and 2 ticks, spaced 2, 3, 4 and 6 steps apart like the notes
        // of endingTune. Clock and melody so slow down together at a fixed tempo; change them as a
        // pair.
        s.bars(1, 4).beat(clock, "X.o. o.X. o.o.  X..o ..o. .o..  X... o... o...  X... ..o. ....");
        s.bar(5).chords(plucks, "X... .... ....");
        s.bar(5).arpeggio(ripples, "0123 456- ----");
        s.bar(5).hit(kick);
    }
};

}  // namespace

// The order of these calls is the order of the music: 8, 16, 16, 16 and 5 bars. The sections write
// into the song, so render() comes last.
Stereo renderTrack() {
    Arrangement band;
    band.intro();
    band.waltz();
    band.trio();
    band.lastWaltz();
    band.ending();
    return band.song.render();
}

}  // namespace synth
