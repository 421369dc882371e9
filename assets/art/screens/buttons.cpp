// The long button, whose label the game writes between its two pictures, and the round ones.
#include "kit/fittings.h"
#include "kit/lettering.h"
#include "kit/palette.h"
#include "kit/signs.h"
#include "screens/screens.h"

namespace art {
namespace {

using namespace palette;

constexpr Size buttonPicture{400, 100};
constexpr Size buttonBody{388, 80};
constexpr Size buttonFace = buttonBody.inset(6.5);
constexpr Size roundPicture{100, 100};

// The face is dark, because labels come in grey, gold, green and red.
void buttonBack(Canvas& canvas, Colour rim, Colour light) {
    const Shape face = capsule(buttonFace);
    canvas.glow(capsule(buttonBody).moved({0, 3}), black.faded(0.85), 5);
    canvas.solid(capsule(buttonBody), polished(rim), 4.5);
    canvas.fill(face.grown(1.2), black);
    canvas.within(face, [&] {
        canvas.wash(Paint::downward(
            -34, 34, {mix(light, night, 0.72), mix(light, night, 0.88), mix(light, night, 0.76)}));
        canvas.glow(face.outline(5), light.faded(0.55), 7);
        canvas.glow(capsule({250, 8}).moved({0, 36}), light.toned(0.4), 9);
    });
}

// A band of reflected light across the top of the face, and a brighter glint that follows the
// curve of the band's left end, inside it.
void buttonGlass(Canvas& canvas) {
    constexpr Size band{buttonFace.w - 26, 27};
    constexpr Point bandAt{0, -17.5};
    const Shape reflection = capsule(band).moved(bandAt);
    canvas.fill(reflection, Paint::downward(-31, -4, {white.faded(0.24), white.faded(0.03)}));
    const Point end = bandAt + Point{(band.h - band.w) / 2, 0};
    canvas.within(reflection.grown(-0.8), [&] {
        canvas.glow(arc(band.h / 2 - 3.2, 196, 262, 2).moved(end), white.faded(0.7), 1);
    });
}

void roundButton(Canvas& canvas, double radius, Colour colour, const Shape& sign) {
    canvas.glow(disc(radius + 1), black.faded(0.85), 4);
    canvas.solid(disc(radius), polished(brass), radius * 0.11);
    canvas.fill(disc(radius * 0.85), black);
    canvas.solid(disc(radius * 0.82), glass(colour.toned(-0.4)), radius * 0.4);
    emblem(canvas, sign, enamel(ivory.toned(0.4)), radius * 0.06);
}

// It lies over a plain button, which is in the upper half of the picture.
void moreGames(Canvas& canvas, const Gallery& gallery) {
    canvas.placed({{0, -50}}, [&] {
        emblem(canvas, lettering("MORE GAMES", 38, Face::bold), matte(ice.toned(0.3)), 1);
        gallery.show(canvas, "sappSing", {{-152, 0}, 1.3});
        gallery.show(canvas, "rubySing", {{152, 0}, 1.3});
        buttonGlass(canvas);
    });
}

}  // namespace

void addButtons(Gallery& gallery) {
    gallery.add(folder::skin, "pillBtnBG1", buttonPicture,
                [](Canvas& canvas) { buttonBack(canvas, brass, azure); });
    gallery.add(folder::skin, "pillBtnBG2", buttonPicture,
                [](Canvas& canvas) { buttonBack(canvas, steel.toned(-0.2), rgb(0x70757d)); });
    gallery.add(folder::skin, "pillBtnFG1", buttonPicture, buttonGlass);
    gallery.add(folder::skin, "btnBack", roundPicture,
                [](Canvas& canvas) { roundButton(canvas, 41, azure, arrowSign(22).turned(180)); });
    gallery.add(folder::skin, "btnXOut", roundPicture, [](Canvas& canvas) {
        roundButton(canvas, 28, azure, line({{-9, -9}, {9, 9}}, 6).paired());
    });
    gallery.add(folder::skin, "btnPause", {64, 64}, [](Canvas& canvas) {
        roundButton(canvas, 27, cyan, box({7, 23}, 2).tiled(2, 1, {13, 0}));
    });
    gallery.addSingle("art/moreGamesBtn.png", {400, 200},
                      [&gallery](Canvas& canvas) { moreGames(canvas, gallery); });
}

}  // namespace art
