// Glass Garden: sunny and unhurried, in D major, for marimba, flute, harp and hand drums.
#include "music/song.h"

namespace synth {
namespace {

// The slash chords make the lowest named notes fall D, C#, B, G, F#, E over the first six bars.
constexpr auto verseChords = "Dadd9 | A/C# | Bm7 | Gmaj7 | D/F# | Em7 | Gmaj7 | Asus4 A";
// The rest at the head of bars 1, 3 and 5 keeps the phrase off the downbeat. It also sets the
// length of what follows: after r:2, F#5 A5 F#5 last two steps each.
constexpr auto verseTune =
    "r:2 F#5 A5 F#5 E5:3 D5 E5:2 | E5:6 C#5:2 A4:6 r:2 |"
    "r:2 D5 F#5 D5 C#5:3 B4 C#5:2 | D5:6 B4:2 F#5:6 r:2 |"
    "r:2 F#5 A5 F#5 B5:3 A5 F#5:2 | G5:6 F#5:2 E5:4 B4 |"
    "D5:3 E5 F#5:2 G5:3 F#5 D5:2 | E5:14 r:2";
// Fills the breaths of the verse.
constexpr auto replies =
    "r:16 | r:10 E6:2 C#6 A5 | r:16 | r:10 D6:2 B5 F#5 |"
    "r:16 | r:10 B5:2 D6 E6 | r:16 | r:4 D6:2 E6 C#6:4 A5";

// Gm6 borrows from the minor. ending() uses the same turn from Gmaj7 to Gm6 before its final
// Dadd9.
constexpr auto chorusChords = "Gmaj7 | Gm6 | D/F# | B7 | Em7 | F#m7 | G A | Dadd9";
// The first three bars start on B5, Bb5 and A5, a semitone slide that follows Gmaj7, Gm6 and D/F#.
constexpr auto chorusTune =
    "B5:6 A5:2 B5:3 D6 B5:2 | Bb5:6 E5 G5:2 Bb5 | A5:6 F#5:2 A5:3 D6 A5:2 | F#5:6 D#5 E5:2 F#5 |"
    "G5:3 F#5 G5:2 B5:8 | A5:3 F#5 A5:2 C#6:8 | D6:3 B5 G5:2 E5:3 A5 C#6:2 | D6:12 r:4";

// The verse's opening, in the shade of the minor.
constexpr auto bridgeTune =
    "r:2 F5 A5 F5 E5:3 D5 F5:2 | E5:6 G5:2 C5:6 r:2 |"
    "r:2 F5 A5 F5 C6:3 A5 F5:2 | G5:8 A5";

// Notes fall on steps 1, 4, 7, 9, 12 and 15, which is 3+3+2 twice over.
constexpr auto lilt = "0..2 ..1. 3..2 ..1.";

// Keep song above the parts: each of them is a reference taken from it during initialisation,
// which runs from top to bottom.
struct Arrangement {
    Song song{{.tempo = 102, .swing = 0.08}};
    Part& mallets = song.part(marimba, {.pan = -0.1, .reverb = 0.3, .echo = 0.22});
    Part& wind = song.part(flute, {.pan = 0.1, .reverb = 0.4, .echo = 0.2});
    Part& bell = song.part(glassBell, {.level = -7, .pan = 0.4, .reverb = 0.5, .echo = 0.35});
    Part& plucks = song.part(harp, {.level = -5, .reverb = 0.35, .echo = 0.15});
    Part& keys = song.part(electricPiano, {.level = -7, .pan = -0.2, .reverb = 0.25});
    Part& pad = song.part(strings, {.level = -9, .reverb = 0.5});
    Part& bass = song.part(fingerBass, {.level = -2, .duck = 0.2, .lowCut = 35});
    Part& kick = song.kick(softKick, -5);
    Part& rim = song.part(rimClick, {.level = -12, .pan = -0.15, .reverb = 0.3});
    Part& clap = song.part(handClap, {.level = -11, .reverb = 0.35});
    Part& hands = song.part(congas, {.level = -10, .pan = -0.4, .reverb = 0.2});
    Part& seeds = song.part(shaker, {.level = -14, .pan = 0.4, .reverb = 0.15});
    Part& cymbal = song.part(crashCymbal, {.level = -16, .reverb = 0.3});

    void intro() {
        Section s = song.section("Dadd9 | Gmaj7 Asus4");
        s.arpeggio(plucks, "0123 4321");
        s.swell(0.5, 0.8).sustain(pad);
        s.swell(0.4, 1).beat(seeds, "xoXo");
        s.bar(2).beat(hands, ".... .... o.oo x.X.");
    }

    // The soloist is a parameter so that one accompaniment serves both verses, marimba first and
    // flute second. It must be a part of this same arrangement. The pad is held back for the
    // chorus.
    Section verse(Part& soloist) {
        Section s = song.section(verseChords);
        s.melody(soloist, verseTune);
        s.arpeggio(plucks, lilt);
        s.bass(bass, "1--- --1- 8--. 1-5-");
        s.beat(kick, "X... ..o. X... ....");
        s.beat(rim, "...x ..x. .... x...");
        s.beat(seeds, "xoXo");
        return s;
    }

    void secondVerse() {
        Section s = verse(wind);
        // The replies sound only in even bars, where the tune holds or rests. In bar 2 the tune
        // sits on A4 from step 9, and the bell enters on step 11.
        s.melody(bell, replies);
        s.chords(keys, "..x- .o.. ..x- -.o.");
        s.beat(hands, "..o. .oX. ..oo ..XX");
    }

    Section chorus() {
        Section s = song.section(chorusChords);
        s.melody(wind, chorusTune);
        s.sustain(pad);
        s.arpeggio(plucks, "0123 4323");
        s.chords(keys, "X--x --o. x--x --o.");
        // Bass and electric piano both strike on steps 1, 4, 7, 9, 12 and 15, the rhythm that lilt
        // gave the harp in the verses.
        s.bass(bass, "1--1 --5- 1--1 --8-");
        s.beat(kick, "X... x...");
        s.beat(clap, ".... X...");
        s.beat(hands, "..oX ..x. o.oX ..xx");
        s.beat(seeds, "XoXx");
        s.hit(cymbal);
        return s;
    }

    // Four bars without kick. Pad, bass and shaker each swell, so the full chorus that follows has
    // something to arrive from.
    void bridge() {
        Section s = song.section("Bbmaj7 | C | Dm7 | Asus4 A");
        s.melody(mallets, bridgeTune);
        s.swell(0.6, 1).sustain(pad);
        s.sustain(keys);
        s.swell(0.7, 0.8).bass(bass, "1--- ----");
        s.swell(0.4, 1).beat(seeds, "o.x.");
        s.bar(4).beat(hands, "o..o ..x. ooxx X.XX");
    }

    void lastChorus() {
        Section s = chorus();
        // The flute already carries this tune from chorus(), so the marimba harmony and the bell
        // doubling are scaled down to stay beneath it.
        s.swell(0.75, 0.75).secondVoice(mallets, chorusTune);
        s.swell(0.7, 0.7).melody(bell, chorusTune);
    }

    void ending() {
        Section s = song.section("Gmaj7 | Gm6 | Dadd9");
        s.melody(mallets, "r:2 F#5 A5 F#5 E5:3 D5 B4:2 | r:2 E5 G5 E5 D5:3 Bb4 E5:2 | D5:16");
        s.swell(0.9, 0.6).sustain(pad);
        s.sustain(keys);
        s.bass(bass, "1--- ---- ---- ----");
        // The shaker fades over bars 1 and 2 and is gone by the last bar, where the harp and the
        // bell are left exposed.
        s.bars(1, 2).swell(0.9, 0.3).beat(seeds, "xoXo");
        // The run climbs for eight steps and holds its top note from step 9, the step on which the
        // bell's D6 enters after its rest of 8.
        s.bar(3).arpeggio(plucks, "0123 4567 8--- ----");
        s.bar(3).melody(bell, "r:8 D6");
        s.bar(3).hit(kick);
    }
};

}  // namespace

// The first verse needs nothing beyond verse() itself, so it is called directly and its section
// dropped. The track comes to 41 bars: 2, 8, 8, 8, 4, 8 and 3.
Stereo renderTrack() {
    Arrangement band;
    band.intro();
    band.verse(band.mallets);
    band.secondVerse();
    band.chorus();
    band.bridge();
    band.lastChorus();
    band.ending();
    return band.song.render();
}

}  // namespace synth
