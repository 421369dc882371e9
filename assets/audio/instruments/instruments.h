// An instrument turns one key press into sound, release included.
#pragma once

#include "dsp/signal.h"

namespace synth {

struct Key {
    double hz = 0;     // drums ignore it
    double held = 0;   // seconds
    double force = 1;  // from 0 to 1: sets the brightness, and leaves the level to the player
};

using Instrument = Stereo (*)(Key);

// Struck and plucked (mallets.cpp).
Stereo marimba(Key key);
Stereo vibraphone(Key key);
Stereo musicBox(Key key);
Stereo glassBell(Key key);
Stereo electricPiano(Key key);
Stereo harp(Key key);
Stereo pizzicato(Key key);
Stereo clavinet(Key key);
Stereo fingerBass(Key key);

// Blown, bowed and electronic (synths.cpp).
Stereo warmPad(Key key);
Stereo strings(Key key);
Stereo choir(Key key);
Stereo organ(Key key);
Stereo brass(Key key);
Stereo flute(Key key);
Stereo sawLead(Key key);
Stereo pulseLead(Key key);
Stereo synthPluck(Key key);
Stereo sawBass(Key key);
Stereo slapBass(Key key);
Stereo growlBass(Key key);

// Percussion (drums.cpp).
Stereo kickDrum(Key key);
Stereo softKick(Key key);
Stereo snareDrum(Key key);
Stereo brushedSnare(Key key);
Stereo handClap(Key key);
Stereo rimClick(Key key);
Stereo hiHat(Key key);  // opens for as long as it is held
Stereo shaker(Key key);
Stereo crashCymbal(Key key);
Stereo tomToms(Key key);  // the more force, the lower the drum
Stereo congas(Key key);   // likewise
Stereo riser(Key key);    // a rush of air that grows for as long as it is held

}  // namespace synth
