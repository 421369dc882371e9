// All that the runtime asks of the machine. Paths are relative to the game's own folder.
#pragma once

#include <functional>
#include <string>

#include "runtime/drawing.h"
#include "runtime/duration.h"

namespace tolvaro {

// Effects share a pool of channels; the music streams on a channel of its own.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void loadEffect(const std::string& path) = 0;
    virtual void playEffect(const std::string& path) = 0;

    // Plays the track once, in place of the one before.
    virtual void playMusic(const std::string& path, Duration fadeIn) = 0;
    virtual void stopMusic() = 0;
    virtual bool musicPlaying() const = 0;
};

struct FormPost {
    std::string url;
    std::string field;
    std::string value;  // as typed: the device encodes it
};

class Device {
public:
    virtual ~Device() = default;

    virtual Size screenSize() const = 0;
    virtual ImageRef loadImage(const std::string& path) = 0;
    virtual Size measureText(const std::string& text, float fontSize) = 0;
    virtual Audio& audio() = 0;

    // Answers later, between two frames, whether the server accepted the form.
    virtual void post(const FormPost& form, std::function<void(bool accepted)> answer) = 0;

    virtual void openLink(const std::string& url) = 0;
    virtual void showKeyboard(bool shown) = 0;
    virtual void log(const std::string& line) = 0;
};

}  // namespace tolvaro
