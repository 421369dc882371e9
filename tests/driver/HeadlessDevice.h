#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop/Painter.h"
#include "runtime/Device.h"

namespace tolvaro {

// A device without window, sound card or network, that notes what it is asked for.
class HeadlessDevice : public Device, public Audio {
public:
    static constexpr auto trackLength = 90s;

    explicit HeadlessDevice(Size screen);

    // Plays the music on, and fails the requests that nobody else has taken.
    void advanceFrame();

    // In place of keeping it in `lines`, beginning with those kept so far.
    void sendLogTo(std::function<void(const std::string&)> sink);

    // Both draw with the window's own painter. A photograph keeps nothing ready for the next one.
    void paint(const DrawList& list) { painter_.paint(list, screen_, canvas()); }
    bool photograph(const DrawList& list, const std::filesystem::path& png);

    // Another painter on the same pictures and font, with its own canvases.
    Painter newPainter() { return {gallery_, font_}; }

    std::vector<std::string> sounds;  // by name
    std::vector<std::string> tracks;  // by path
    std::vector<std::string> links;
    std::vector<std::string> missing;  // files that were asked for and do not exist
    std::vector<std::string> lines;    // of the log
    std::set<std::string> filesAsked;
    bool readsPicturesAhead = false;  // as the window does; or else only to draw them
    std::function<void(const FormPost&, std::function<void(bool)>)> network;

    Size screenSize() const override { return screen_; }
    ImageRef loadImage(const std::string& path) override;
    Size measureText(const std::string& text, float fontSize) override;
    Audio& audio() override { return *this; }
    void post(const FormPost& form, std::function<void(bool)> answer) override;
    void openLink(const std::string& url) override { links.push_back(url); }
    void showKeyboard(bool /*shown*/) override {}
    void log(const std::string& line) override;

    void loadEffect(const std::string& path) override { require(path); }
    void playEffect(const std::string& path) override;
    void playMusic(const std::string& path, Duration fadeIn) override;
    void stopMusic() override { musicLeft_ = {}; }
    bool musicPlaying() const override { return musicLeft_ > 0s; }

private:
    void require(const std::string& path);
    const Bitmap& canvas();

    Size screen_;
    std::filesystem::path folder_;
    Gallery gallery_;
    Font font_;
    Painter painter_;
    Bitmap canvas_;
    std::function<void(const std::string&)> logSink_;
    Duration musicLeft_{};
    std::vector<std::function<void(bool)>> unanswered_;
};

}  // namespace tolvaro
