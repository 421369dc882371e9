/*
 * Starts the game: reads the options, then builds the desktop and the app on it, and runs the
 * app's runtime until it returns.
 */
#include <random>

#include "app/App.h"
#include "app/builtSwitches.h"
#include "desktop/Desktop.h"
#include "desktop/commandLine.h"
#include "desktop/folders.h"
#include "desktop/memory.h"
#include "shell/style.h"

int main(int argc, char** argv) {
    using namespace tolvaro;
    keepFreedMemoryForFrames();

    CLI::App options("Get the ball through the blocks and into the exit.", "tolvaro");
    Size screen = layoutSize;
    std::string documents;
    addScreenOption(options, screen);
    addDocumentsOption(options, documents);

    return runProgram(options, argc, argv, [&] {
        // Built inside the callback, since `documents` is filled only by the parsing.
        Setup setup{builtSwitches(), documents, std::random_device()()};
        // This can throw, and runProgram then reports it.
        if (documents.empty()) setup.documents = usualDocumentsFolder();
        Desktop desktop(screen);
        // Declared after the desktop it uses, so it is destroyed first.
        App app(desktop, std::move(setup));
        desktop.run(app.runtime);
        return EXIT_SUCCESS;
    });
}
