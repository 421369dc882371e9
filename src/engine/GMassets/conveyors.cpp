/*
 * Builds a straight belt from animated pieces, with a solid cap at either end and a sensor between
 * them that pushes the ball. The direction sets which way the pieces face and the push goes, while
 * the caps and the sensor depend only on whether the belt is vertical.
 */
#include <algorithm>
#include <deque>

#include "engine/GMblocks/BlockAsset.h"

namespace tolvaro {
namespace {

constexpr Size capSize{28, 56};
constexpr int topSpeed = 5;

// By a level's direction number, from 1: left, up, right, down.
constexpr std::array<Vec2, 4> directions{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

// Pushes the ball as it comes onto the belt, and again as it leaves. The big ball is too heavy.
class Conveyor : public BlockAsset {
public:
    Conveyor(Play& play, Cell cell, int length, Vec2 direction, int speed) : BlockAsset(play) {
        const bool vertical = direction.x == 0;
        const float angle = vertical ? 90 : 0;
        const Vec2 along = vertical ? Vec2{0, 1} : Vec2{1, 0};
        const auto span = static_cast<float>(cellSize * (length - 1));
        // Swapping the components gives the sideways direction: a horizontal belt shifts 15 down,
        // a vertical one 15 right.
        const Vec2 start = cell.point() + Vec2{along.y, along.x} * 15;
        const Vec2 end = start + along * span;

        // The belt is laid from the end that it runs to.
        const bool runsToEnd = direction == along;
        Group& beltAssem = group_->group((runsToEnd ? end : start) - direction * 42);
        // The group's own x axis points against the travel, so pieces at 0, 60 and so on run back
        // from the far end. A length of 7 lays three.
        beltAssem.rotation = runsToEnd ? angle + 180 : angle;
        for (int i = 0; i < (length - 1) / 2; ++i) {
            beltAssem.sprite(play.sprites.conveyorKit, sequence::convBelt, beltSize, {60 * i, 0})
                .play(1 + 0.5F * static_cast<float>(speed));
        }

        addPicture("convBeltCap", capSize, start, angle);
        addPicture("convBeltCap", capSize, end, angle + 180);
        addPicture("convBeltTerm", capSize, start + along * capSize.width, angle);
        addPicture("convBeltTerm", capSize, end - along * capSize.width, angle + 180);
        for (const Vec2 cap : {start, end}) {
            bodies_.emplace_back(play.physics, BodyName::post, blockPhysics, capSize, cap, angle);
        }

        Shape& area = group_->rect({span - capSize.width, 40}, black.at(play.switches.HZA),
                                   (start + end) * 0.5F);
        area.rotation = angle;
        Body& belt = bodies_.emplace_back(play.physics, BodyName::switchPad, fieldSensor,
                                          area.size(), area.position, angle);
        // Speed 1 adds 75 to the ball's velocity, and the top speed of 5 adds 175.
        const Vec2 push = direction * static_cast<float>(25 * speed + 50);
        onBall(belt, [this, push](bool /*began*/) {
            if (play_.effects.bigBallActive || play_.ball().held()) return;
            play_.ball().steer([push](Vec2 velocity) { return velocity + push; });
        });
    }

private:
    // A deque grows at the back without moving its elements, so a reference such as `belt` stays
    // good.
    std::deque<Body> bodies_;
};

}  // namespace

// `dir` must be 1 to 4, or `at` throws. Speeds above the top one are cut to it, so 8 runs as 5.
void Level::buildConveyor(int row, int col, int length, int dir, int speed) {
    place<Conveyor>(Cell{row, col}, length, directions.at(dir - 1), std::min(speed, topSpeed));
}

}  // namespace tolvaro
