/*
 * Declares the command-line options that programs share, and turns a program's exceptions into
 * exit codes. Values are written through the references when runProgram parses, so the caller's
 * variables must live until then.
 */
#include "desktop/commandLine.h"

#include <iostream>
#include <sstream>

namespace tolvaro {

void addScreenOption(CLI::App& options, Size& screen) {
    const auto parse = [&screen](const std::string& text) {
        const auto sane = [](int pixels) { return pixels >= 200 && pixels <= 8192; };
        std::istringstream words(text);
        int width = 0;
        char by = 0;
        int height = 0;
        // The end of the text must follow the height: 768x1024 passes, 768x1024px does not.
        if (!(words >> width >> by >> height) || !words.eof() || by != 'x' || !sane(width) ||
            !sane(height)) {
            throw CLI::ValidationError("--screen", "expected WIDTHxHEIGHT, each 200 to 8192");
        }
        screen = {width, height};
    };
    // The default here is only text for the help; without the option, `screen` keeps the caller's
    // value.
    options.add_option_function<std::string>("--screen", parse, "The device's screen in pixels")
        ->type_name("WxH")
        ->default_str("768x1024");
}

void addDocumentsOption(CLI::App& options, std::string& documents) {
    options.add_option("--documents", documents, "Where progress is saved")
        ->type_name("DIR")
        ->default_str("$XDG_DATA_HOME/tolvaro, or without it ~/.local/share/tolvaro");
}

int runProgram(CLI::App& options, int argc, char** argv, const std::function<int()>& program) {
    try {
        options.parse(argc, argv);
        return program();
    } catch (const CLI::Success& helpWanted) {
        // A request for help arrives as an exception too, and has to be caught before its base,
        // std::exception.
        return options.exit(helpWanted);
    } catch (const std::exception& error) {
        std::cerr << options.get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace tolvaro
