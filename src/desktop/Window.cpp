/*
 * Opens the SDL window, passes its input to the stage and copies the painted canvas into it. Mouse
 * positions go through the inverse of the painter's fit, so that a touch lands on what is drawn
 * under it. `handle` and `present` meet in the painter: an event that may have cost the window its
 * picture makes the painter forget its last frame, and the next `present` then sends the whole
 * canvas.
 */
#include "desktop/Window.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace tolvaro {
namespace {

constexpr Size largestWindow{768, 1024};
// SDL's window size does not count the title bar, so room for it is taken off the desktop's
// height.
constexpr int titleBarAllowance = 40;

// To be called straight after the SDL call that failed, since a later one may replace the error
// text.
[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// One zoom for both sides keeps the screen's shape. A screen of 320 by 480 gets min(2.4, 2.13), a
// window of 683 by 1024; with 1280 by 680 of room the zoom falls to 1.42 and the window to 453 by
// 680.
SDL_Window* openWindow(Size screen) {
    float zoom = std::min(largestWindow.width / screen.width, largestWindow.height / screen.height);
    if (SDL_Rect desktop{}; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        const Size room{desktop.w, desktop.h - titleBarAllowance};
        zoom = std::min({zoom, room.width / screen.width, room.height / screen.height});
    }
    return SDL_CreateWindow("Tolvaro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(std::lround(screen.width * zoom)),
                            static_cast<int>(std::lround(screen.height * zoom)),
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE:
            return Key::backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::enter;
        case SDLK_ESCAPE:
            return Key::escape;
        default:
            return std::nullopt;
    }
}

// What the window showed may be gone or of another size.
bool needsWholePicture(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            return true;
        default:
            return false;
    }
}

}  // namespace

// SDL reports a finger as the mouse's left button, follows a held button outside the window, and
// turns SIGINT and SIGTERM into its quit event.
Window::Library::Library() {
    // Without this, the click that brings the window into focus would not arrive as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");

    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        throw std::runtime_error("cannot open the display");  // SDL's last resort shows nothing
    }
    // X11 takes our pixels as they are; going through OpenGL would be slow without a GPU.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_StopTextInput();
}

// `library_` is declared before `window_`, so SDL is running before the window opens and quits
// after it is destroyed.
Window::Window(Size screen, Painter& painter)
    : screen_(screen), painter_(painter), window_(openWindow(screen)) {
    if (!window_) fail("cannot open a window");
}

bool Window::minimised() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Vec2 Window::toScreen(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // Mouse events count in window units, of which a high-density display has fewer than pixels,
    // hence the window's size and not the canvas's. A touch on the black margin gives a point
    // outside the screen.
    return Painter::fit(screen_, {width, height}).inverse({x, y});
}

void Window::handle(const SDL_Event& event, Stage& stage) {
    using enum Touch::Phase;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            stage.touch({event.type == SDL_MOUSEBUTTONDOWN ? began : ended,
                         toScreen(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            stage.touch({moved, toScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_TEXTINPUT:
            stage.typed(event.text.text);
            break;
        case SDL_KEYDOWN:
            // A held key repeats, and each repeat counts as another press.
            if (const auto key = keyOf(event.key.keysym.sym)) stage.keyPressed(*key);
            break;
        case SDL_WINDOWEVENT:
            if (needsWholePicture(event.window.event)) painter_.forget();
            break;
        default:
            break;
    }
}

// The canvas keeps the whole picture, and only what the painter changed goes to the window.
void Window::present(DrawList list) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr) fail("cannot draw into the window");

    const Bitmap& canvas = canvas_.pixels;
    if (!canvas || widthOf(canvas) != surface->w || heightOf(canvas) != surface->h) {
        // `canvas` refers to the member, so below it means the new pixels. The higher generation
        // tells the painter that they hold no frame yet.
        canvas_ = {blankBitmap(surface->w, surface->h, true), canvas_.generation + 1};
    }
    const std::vector<PixelBox> changed = painter_.update(std::move(list), screen_, canvas_);
    if (changed.empty()) return;

    const int stride = cairo_image_surface_get_stride(canvas.get());
    const unsigned char* pixels = cairo_image_surface_get_data(canvas.get());
    const int bytesPerPixel = surface->format->BytesPerPixel;
    std::vector<SDL_Rect> rectangles;
    for (const PixelBox& box : changed) {
        constexpr int canvasBytesPerPixel = 4;
        // Source and target have their own row length and pixel size: a box at left 10, top 2
        // starts 2 * stride + 40 bytes into the canvas, but 2 * pitch + 20 into a 16-bit surface.
        SDL_ConvertPixels(
            box.width(), box.height(), SDL_PIXELFORMAT_XRGB8888,
            pixels + std::ptrdiff_t{box.top} * stride + box.left * canvasBytesPerPixel, stride,
            surface->format->format,
            static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t{box.top} * surface->pitch +
                box.left * bytesPerPixel,
            surface->pitch);
        rectangles.push_back({box.left, box.top, box.width(), box.height()});
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), rectangles.data(),
                                 static_cast<int>(rectangles.size()));
}

}  // namespace tolvaro
