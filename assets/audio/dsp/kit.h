// Everything that an instrument or an effect is built from.
#pragma once

#include "dsp/envelopes.h"
#include "dsp/filters.h"
#include "dsp/levels.h"
#include "dsp/oscillators.h"
#include "dsp/pitch.h"
#include "dsp/signal.h"
#include "dsp/space.h"
