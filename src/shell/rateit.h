#pragma once

#include <string>

#include "runtime/Runtime.h"
#include "shell/save.h"

namespace tolvaro {

// Counts this start of the game or, at certain counts, asks the player for a rating.
void askForRatingIfDue(Runtime& runtime, Settings& settings, const std::string& storePage);

}  // namespace tolvaro
