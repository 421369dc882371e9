// The gates of levels 1 to 39.
#include "game/gates/Jam.h"

namespace tolvaro {
namespace {

const bool added = addGates({
    {.level = 31,
     .jams = {Jam::switchAt(2, 2)},
     .behind = Behind::key,
     .words = "the key needs the switch in the left chamber"},
});

}  // namespace
}  // namespace tolvaro
