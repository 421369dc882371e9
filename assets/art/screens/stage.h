// The window of a help card, in which pieces of the game are set out as a little scene.
#pragma once

#include <string>

#include "kit/gallery.h"

namespace art {

// In the order of the rows of the capsules' sheet.
enum class Pill {
    life,
    longPaddle,
    shortPaddle,
    shake,
    magnet,
    bigBall,
    invincible,
    paddleUp,
    coinRain,
    gemRain,
    storm
};
enum class Laser { switched, timed, deadly, paying };

class Stage {
public:
    static constexpr Size size{436, 270};

    Stage(Canvas& canvas, const Gallery& gallery) : canvas_(canvas), gallery_(gallery) {}

    void put(const std::string& name, Point at, double scale = 1, double angle = 0, int frame = 0);
    // `count` pieces two cells wide, side by side about `at`.
    void row(const std::string& name, Point at, int count);
    void label(const std::string& text, Point at);
    void spotlight(Point at, double radius, Colour colour);
    // A dotted way with an arrowhead at its end.
    void way(const Path& path);
    // The ball at the start of the way that it is about to take.
    void shot(const Path& path);
    void finger(Point tip);

    // Pieces that the game builds from several pictures.
    void coin(Point at, int frame);
    void pill(Pill kind, Point at, double scale);
    void fence(Laser kind, Point from, Point to, bool lit = true);
    void slidingDoor(Point at);
    void rotatingDoor(Point at, bool open);
    void portal(Point at);
    void spout(Point at, double angle);

private:
    Canvas& canvas_;
    const Gallery& gallery_;
};

}  // namespace art
