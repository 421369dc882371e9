/*
 * Stands in for the window, the sound card and the network: requests are recorded in public lists,
 * and files are checked for existence in the program's folder. Time moves only through
 * advanceFrame, which runs the music down and answers the posts left waiting.
 */
#include "driver/HeadlessDevice.h"

#include <utility>

#include "desktop/folders.h"

namespace tolvaro {

HeadlessDevice::HeadlessDevice(Size screen)
    : screen_(screen), folder_(programFolder()), gallery_(folder_), painter_(gallery_, font_) {}

void HeadlessDevice::advanceFrame() {
    musicLeft_ -= frameTime;
    // The list is taken out first, so an answer that posts again joins a fresh list and is
    // answered a frame later, instead of changing the list under the loop.
    for (const auto& answer : std::exchange(unanswered_, {})) answer(false);
}

const Bitmap& HeadlessDevice::canvas() {
    if (!canvas_) {
        canvas_ =
            blankBitmap(static_cast<int>(screen_.width), static_cast<int>(screen_.height), true);
    }
    return canvas_;
}

bool HeadlessDevice::photograph(const DrawList& list, const std::filesystem::path& png) {
    Painter(gallery_, font_).paint(list, screen_, canvas());
    gallery_.forgetPixels();
    return cairo_surface_write_to_png(canvas().get(), png.c_str()) == CAIRO_STATUS_SUCCESS;
}

void HeadlessDevice::sendLogTo(std::function<void(const std::string&)> sink) {
    logSink_ = std::move(sink);
    // The sink must be set by now, or log would put these lines back into the list.
    for (const std::string& line : std::exchange(lines, {})) log(line);
}

void HeadlessDevice::log(const std::string& line) {
    logSink_ ? logSink_(line) : lines.push_back(line);
}

void HeadlessDevice::require(const std::string& path) {
    // Files that exist are looked up once; a missing one is listed again at each request.
    if (filesAsked.contains(path)) return;
    if (std::filesystem::exists(folder_ / path)) {
        filesAsked.insert(path);
    } else {
        missing.push_back(path);
    }
}

ImageRef HeadlessDevice::loadImage(const std::string& path) {
    require(path);
    ImageRef image = gallery_.find(path);
    if (readsPicturesAhead) gallery_.pixels(*image);
    return image;
}

Size HeadlessDevice::measureText(const std::string& text, float fontSize) {
    return font_.measure(text, fontSize);
}

void HeadlessDevice::post(const FormPost& form, std::function<void(bool)> answer) {
    // The handler now owns the answer; advanceFrame will not give one for it.
    if (network) {
        network(form, std::move(answer));
    } else {
        unanswered_.push_back(std::move(answer));
    }
}

void HeadlessDevice::playEffect(const std::string& path) {
    require(path);
    // For "sfx/ballCatch.wav" the name starts at 4 and the dot is at 13, which leaves "ballCatch".
    // Without a slash, npos + 1 wraps to 0, the start.
    const std::size_t name = path.rfind('/') + 1;
    sounds.push_back(path.substr(name, path.rfind('.') - name));
}

void HeadlessDevice::playMusic(const std::string& path, Duration /*fadeIn*/) {
    require(path);
    tracks.push_back(path);
    musicLeft_ = trackLength;
}

}  // namespace tolvaro
