// Night Shift: a slow, smoky shuffle in C minor for vibraphone, electric piano and brushes.
#include "music/song.h"

namespace synth {
namespace {

// Eight bars used by both themes. The G7 of bar 7 resolves to the Cm9 of bar 8.
constexpr auto themeChords = "Cm9 | Fm9 | Bb9 | Ebmaj7 | Abmaj7 | Dm7b5 | G7 | Cm9";
// The long notes lean on the colour of the chords rather than their roots: D5 is the ninth of Cm9
// in bar 1, and the G4 that ends bar 2 is the ninth of Fm9.
constexpr auto theme =
    "r:4 G4:2 Bb4 D5:3 Eb5:1 D5:2 Bb4 | C5:6 Ab4:2 G4:8 |"
    "r:4 F4:2 Ab4 C5:3 D5:1 C5:2 Ab4 | Bb4:6 G4:2 D5:8 |"
    "r:4 C5:2 Eb5 G5:3 Ab5:1 G5:2 Eb5 | F5:6 D5:2 C5:4 Ab4 |"
    "B4:4 D5:2 F5 Eb5:3 D5:1 B4:4 | C5:12 r:4";
// Bar for bar the same length as theme, so groove() fits under either. Added notes borrow time
// from rests: bar 1 rests 3 steps instead of 4, slips in F#4 for one, and still reaches G4 on step
// 5.
constexpr auto ornamentedTheme =
    "r:3 F#4:1 G4:2 Bb4 D5:3 Eb5:1 D5 C5 Bb4:2 | C5:3 Eb5 Ab4:2 G4:4 r:1 Ab4 C5 Eb5 |"
    "D5:3 r:1 F4:2 Ab4 C5:3 D5:1 C5 Bb4 Ab4:2 | Bb4:3 Eb5 G4:2 D5:4 r:1 Bb4 D5 F5 |"
    "G5:3 r:1 C5:2 Eb5 G5:3 Bb5:1 G5:2 Eb5 | F5:3 Ab5 D5:2 C5:3 D5:1 C5:2 Ab4 |"
    "B4:2 D5 F5 Ab5 G5:3 F5:1 Eb5:2 D5 | C5:12 r:4";
// Long notes that float above the theme.
constexpr auto descant =
    "G5:16 | F5:16 | Ab5:16 | G5:12 r:4 | C6:16 | C6:8 Ab5 | B5:16 | G5:12 r:4";

// The roots step down Ab, G, F, Eb, Db, C through the first six bars, then the last two turn back
// towards C minor.
constexpr auto bridgeChords = "Abmaj7 | Gm7 | Fm9 | Ebmaj7 | Dbmaj7 | Cm9 | Dm7b5 | G7sus4 G7";
// C5 is held over G7sus4 in the last bar and falls to B4 on step 9, as the chord becomes G7.
constexpr auto bridgeTune =
    "G5:8 Eb5:2 F5 G5 Bb5 | F5:10 r:2 D5 F5 | Eb5:8 C5:2 Eb5 G5 Ab5 | G5:10 r:2 Bb5 G5 |"
    "F5:6 Ab5:2 C6:6 Ab5:2 | G5:6 Bb5:2 D5:4 G5 | F5:6 Ab5:2 F5:4 D5 | C5:8 B4:6 r:2";

// The parts refer into song, so it has to be initialised first and must remain at the top.
struct Arrangement {
    Song song{{.tempo = 82, .swing = 0.3, .hall = {.size = 1.1, .decay = 2.8, .brightness = 4500}}};
    Part& vibes = song.part(vibraphone, {.pan = 0.15, .reverb = 0.35, .echo = 0.22});
    Part& wind = song.part(flute, {.level = -1.5, .pan = -0.15, .reverb = 0.45, .echo = 0.25});
    Part& keys = song.part(electricPiano, {.level = -3.5, .reverb = 0.3, .duck = 0.15});
    Part& pad = song.part(warmPad, {.level = -10, .reverb = 0.5, .duck = 0.3});
    Part& plucks = song.part(harp, {.level = -10, .reverb = 0.5, .echo = 0.4});
    Part& bass = song.part(fingerBass, {.level = -1.5, .duck = 0.2, .lowCut = 35});
    Part& kick = song.kick(softKick, -4.5);
    Part& brush = song.part(brushedSnare, {.level = -8, .reverb = 0.25});
    Part& rim = song.part(rimClick, {.level = -12, .pan = -0.2, .reverb = 0.4, .echo = 0.3});
    Part& hat = song.part(hiHat, {.level = -16, .pan = 0.35, .reverb = 0.1});
    Part& cymbal = song.part(crashCymbal, {.level = -18, .reverb = 0.4});

    // What the two themes have in common. It leaves out brush and rim, since the backbeat is what
    // each theme handles in its own way.
    void groove(const Section& s) {
        s.chords(keys, "x--- --o- ..x- ----");
        s.bass(bass, "1--- --.1 ..5- --.>");
        s.beat(kick, "X... ...o ..X. ....");
        s.beat(hat, "x.oo x.o. x.oo x.oo");
    }

    void intro() {
        Section s = song.section("Abmaj7 | G7sus4 G7");
        s.swell(0.75, 0.75).sustain(keys);
        s.arpeggio(plucks, "..34 5-6- ..54 3-2-");
        s.swell(0.4, 0.9).beat(hat, "x.oo");
        // The fill waits until step 12, so it leads into the first theme without covering the
        // change to G7.
        s.bar(2).beat(brush, ".... .... ...o o.xx");
    }

    void firstTheme() {
        Section s = song.section(themeChords);
        groove(s);
        s.melody(vibes, theme);
        // The rim marks steps 5 and 13 for four bars, then the brush takes over those same steps.
        // The ranges must not overlap, or both would play the backbeat.
        s.bars(1, 4).beat(rim, ".... X...");
        s.bars(5, 8).beat(brush, ".... X... .o.. X..o");
    }

    // Does not call groove(): every accompanying pattern is its own, with a busier kick and a hat
    // that hardly rests.
    void bridge() {
        Section s = song.section(bridgeChords);
        s.melody(wind, bridgeTune);
        s.swell(0.8, 1).sustain(pad);
        s.chords(keys, "X--o ..x- x--o ..o-");
        s.arpeggio(plucks, "2-3- 4-5-");
        s.bass(bass, "1--1 5--- 8--- 5-->");
        s.beat(kick, "X..o .... X.x. ....");
        s.beat(brush, "..o. X..o .o.. X.oo");
        s.beat(hat, "xoxo xoxo xoxo xox-");
        s.hit(cymbal);
    }

    void secondTheme() {
        Section s = song.section(themeChords);
        groove(s);
        s.melody(vibes, ornamentedTheme);
        // The flute's long notes lie above the vibraphone's tune, so they are kept to about half
        // strength to stay in the background.
        s.swell(0.45, 0.5).melody(wind, descant);
        s.swell(0.7, 0.7).sustain(pad);
        s.beat(brush, ".... X... .o.. X..o");
        s.beat(rim, ".... .... ...o ....");
        s.hit(cymbal);
    }

    void ending() {
        Section s = song.section("Abmaj7 | Dbmaj7 | Cm9");
        // Bar 1 repeats bar 5 of theme note for note, over the same Abmaj7. The last note is D5,
        // the ninth of Cm9, so the piece ends without coming to rest on its root.
        s.melody(vibes, "r:4 C5:2 Eb5 G5:3 Ab5:1 G5:2 Eb5 | F5:6 C5:2 Ab4:4 C5 | D5:16");
        s.swell(0.8, 0.65).sustain(keys);
        s.swell(0.8, 0.6).sustain(pad);
        s.bass(bass, "1--- ---- ---- ----");
        s.beat(kick, "x... .... .... ....");
        s.bars(1, 2).swell(0.9, 0.3).beat(hat, "x.oo");
        // Enters on step 3, climbs one chord note a step and holds the last from step 9 to the end
        // of the bar.
        s.bar(3).arpeggio(plucks, "..12 3456 7--- ----");
        s.bar(3).hit(cymbal);
    }
};

}  // namespace

// Adds 29 bars in playing order: 2, 8, 8, 8 and 3. The local sections are gone by the time
// render() runs; what they wrote is in band.song.
Stereo renderTrack() {
    Arrangement band;
    band.intro();
    band.firstTheme();
    band.bridge();
    band.secondTheme();
    band.ending();
    return band.song.render();
}

}  // namespace synth
