/*
 * Runs the game against the real clock and hands its device calls on to the members that serve
 * them. Each pass of the loop handles the window's events, moves the requests on, advances the
 * frames that are due, presents the draw list once and sleeps until the next frame.
 */
#include "desktop/Desktop.h"

#include <iostream>
#include <thread>

#include "desktop/folders.h"

namespace tolvaro {
namespace {

// A machine that draws slowly still plays at full speed, but a longer stall is not caught up.
constexpr int mostFramesAtOnce = 4;

}  // namespace

Desktop::Desktop(Size screen)
    : screen_(screen),
      log_([](const std::string& line) { std::cout << line << std::endl; }),
      gallery_(dataFolder()),
      painter_(gallery_, font_),
      window_(screen, painter_),
      mixer_(dataFolder(), log_) {}

void Desktop::run(Runtime& runtime) {
    using RealClock = std::chrono::steady_clock;
    constexpr auto frame = std::chrono::duration_cast<RealClock::duration>(frameTime);

    auto due = RealClock::now();
    while (handleEvents(runtime.stage)) {
        http_.poll();
        const auto now = RealClock::now();
        // Three frames late, the loop below runs four frames and has caught up; five frames late,
        // the schedule restarts from now and it runs one.
        if (now - due > mostFramesAtOnce * frame) due = now;
        for (; due <= now; due += frame) runtime.advanceFrame();
        window_.present(runtime.stage.drawList());
        std::this_thread::sleep_until(due);
    }
    runtime.applicationExit();
}

bool Desktop::handleEvents(Stage& stage) {
    bool suspended = false;
    SDL_Event event;
    // Waiting here while minimised holds up the caller, so no frame runs until the window is back.
    while ((suspended ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) != 0) {
        if (event.type == SDL_QUIT) return false;
        window_.handle(event, stage);
        // The mixer hears of a change of state, not of every event.
        if (suspended == window_.minimised()) continue;
        suspended = !suspended;
        mixer_.suspend(suspended);
    }
    return true;
}

ImageRef Desktop::loadImage(const std::string& path) {
    ImageRef image = gallery_.find(path);
    // Asking for the pixels reads the file now; the image is returned even if that fails.
    if (!gallery_.pixels(*image)) log_("Cannot read the picture {}", path);
    return image;
}

Size Desktop::measureText(const std::string& text, float fontSize) {
    return font_.measure(text, fontSize);
}

void Desktop::post(const FormPost& form, std::function<void(bool)> answer) {
    http_.post(form, std::move(answer));
}

void Desktop::openLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log_("Cannot open {}: {}", url, SDL_GetError());
}

void Desktop::showKeyboard(bool shown) {
    shown ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Desktop::log(const std::string& line) {
    log_("{}", line);
}

}  // namespace tolvaro
