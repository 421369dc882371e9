#pragma once

#include "desktop/Http.h"
#include "desktop/Mixer.h"
#include "desktop/Window.h"
#include "runtime/Runtime.h"

namespace tolvaro {

// The real device: a window, the sound card, the network and the browser.
class Desktop : public Device {
public:
    explicit Desktop(Size screen);

    // Runs the frames in real time until the window is closed or the process is told to end.
    void run(Runtime& runtime);

    Size screenSize() const override { return screen_; }
    ImageRef loadImage(const std::string& path) override;
    Size measureText(const std::string& text, float fontSize) override;
    Audio& audio() override { return mixer_; }
    void post(const FormPost& form, std::function<void(bool)> answer) override;
    void openLink(const std::string& url) override;
    void showKeyboard(bool shown) override;
    void log(const std::string& line) override;

private:
    // Returns at once unless the window is minimised. False when it is time to end.
    bool handleEvents(Stage& stage);

    Size screen_;
    Log log_;
    Gallery gallery_;
    Font font_;
    Painter painter_;
    Window window_;
    Mixer mixer_;
    Http http_;
};

}  // namespace tolvaro
