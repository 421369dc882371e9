// What the game and the programs that drive it share on the command line.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "runtime/geometry.h"

namespace tolvaro {

void addScreenOption(CLI::App& options, Size& screen);

// Left empty, the saves go where the desktop keeps each program's data.
void addDocumentsOption(CLI::App& options, std::string& documents);

// Parses the arguments and runs the program. Whatever goes wrong ends in one line and a failure.
int runProgram(CLI::App& options, int argc, char** argv, const std::function<int()>& program);

}  // namespace tolvaro
