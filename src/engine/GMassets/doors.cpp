// Turntables and flap, sliding and rotating doors.
#include <array>
#include <deque>

#include "engine/GMassets/mechanisms.h"

namespace tolvaro {
namespace {

constexpr Size doorLeafSize{80, 8};  // each of the two halves of a sliding or rotating door
constexpr float doorSpan = 180;      // between the sockets or posts at its two ends

// Counts again once its move is over. A part that would sweep into the ball waits until the ball
// is out of its way, and one that closes on a ball that cannot leave swings back.
class TimedDoor : public TimedPiece {
protected:
    TimedDoor(Play& play, Timing timing) : TimedPiece(play, timing, pace) {}

    void move(Node& part, const Pose& pose, const Body& leaf) {
        sweeps_.cancel();  // one that waited past its time goes on from where it waits
        const Placement frameOfIt = frameOfTheMove(part, pose);
        part.to(pose, moveTime)
            .within(pending_)
            .within(sweeps_)
            .pacedBy([this, &part, &leaf, frameOfIt] {
                const Placement next{part.position + frameOfIt.at,
                                     part.rotation + frameOfIt.rotation};
                return sweepPace.at(static_cast<std::size_t>(sweepOf(play_, leaf, next)));
            });
    }

private:
    static constexpr std::array<float, 3> sweepPace{1, 0, -1};  // ahead, held, back

    // How far a part goes in a frame of its move to `pose`, which goes at one pace.
    static Placement frameOfTheMove(const Node& part, const Pose& pose) {
        const auto frames = static_cast<float>(moveTime / frameTime);
        return {(pose.at.value_or(part.position) - part.position) * (1 / frames),
                (pose.rotation.value_or(part.rotation) - part.rotation) / frames};
    }

    Scope sweeps_{play_.runtime.clock};

    static constexpr auto moveTime = 500ms;
    static constexpr auto restAfterReplay = 500ms;  // though a replay places it without a move
    static constexpr Pace pace{
        .leadIn = usualLeadIn, .stepTime = moveTime, .replayLeadIn = usualLeadIn + restAfterReplay};
};

class Turntable : public TimedDoor {
public:
    Turntable(Play& play, Cell cell, Timing timing, int orient)
        : TimedDoor(play, timing),
          builtAngle_(90 * static_cast<float>(orient)),
          bar_(addBar(cell.middleOfSquare(3))),
          body_(play.physics, BodyName::door, blockPhysics, Size{84, 12}, bar_) {}

private:
    Picture& addBar(Vec2 centre) {
        addPicture("turnTableBase", nineCells, centre);
        return addPicture("turnTableTop", nineCells, centre, builtAngle_);
    }

    void step() override {
        if (bar_.rotation >= 360) bar_.rotation = 0;
        move(bar_, {.rotation = bar_.rotation + 90}, body_);
        play_.sound.playSound(Sfx::rotateDoor);
    }

    void rewind() override { bar_.rotation = builtAngle_; }

    float builtAngle_;
    Picture& bar_;
    Body body_;
};

// An arm that swings between two edges of its base.
class FlapDoor : public TimedDoor {
public:
    FlapDoor(Play& play, Cell cell, Timing timing, FlapSide side, int state)
        : TimedDoor(play, timing),
          hand_(side == FlapSide::L || side == FlapSide::L2 ? 1 : -1),
          flip_(side == FlapSide::L2 || side == FlapSide::R2 ? 180 : 0),
          builtState_(state),
          state_(state),
          flap_(addFlap(cell.middleOfSquare(3))),
          body_(play.physics, BodyName::door, blockPhysics,
                Polygon{{-70 * hand_, -12}, {14 * hand_, -12}, {14 * hand_, 0}, {-70 * hand_, 0}},
                flap_) {}

private:
    float angle() const { return static_cast<float>(90 * hand_ * state_) + flip_; }

    Picture& addFlap(Vec2 centre) {
        const bool left = hand_ > 0;
        const Vec2 toHinge = Vec2{28 * hand_, 28} * (flip_ == 0 ? 1.0F : -1.0F);
        addPicture(left ? "flapBaseL" : "flapBaseR", nineCells, centre, flip_);
        return addPicture(left ? "flapL" : "flapR", {148, 50}, centre + toHinge, angle());
    }

    void step() override {
        state_ = (state_ + 1) % 2;
        move(flap_, {.rotation = angle()}, body_);
        play_.sound.playSound(Sfx::slideDoor);
    }

    void rewind() override {
        state_ = builtState_;
        flap_.rotation = angle();
    }

    int hand_;  // 1 for a left flap, -1 for its mirror image
    float flip_;
    int builtState_;
    int state_;
    Picture& flap_;
    Body body_;
};

// Two halves that slide out of their sockets to meet.
class SlidingDoor : public TimedDoor {
public:
    SlidingDoor(Play& play, Cell cell, Timing timing, bool vertical, int state)
        : TimedDoor(play, timing),
          along_(vertical ? Vec2{0, 1} : Vec2{1, 0}),
          start_(cell.point() + (vertical ? Vec2{0, 16} : Vec2{15, -2})),
          builtState_(state),
          state_(state) {
        constexpr Size socketSize{56, 8};
        const float turn = vertical ? 90 : 0;
        const Vec2 across{along_.y, along_.x};
        for (const float end : {0.0F, doorSpan}) {
            for (const float side : {-10.0F, 10.0F}) {
                const Vec2 at = start_ + along_ * end + across * side;
                addPicture("doorSocket", socketSize, at, turn);
                bodies_.emplace_back(play.physics, BodyName::doorSocket, blockPhysics, socketSize,
                                     at, turn);
            }
        }
        for (const int half : {0, 1}) {
            halves_.at(half) = &addPicture("socketDoor", doorLeafSize, placeOf(half), turn);
            leaves_.at(half) = &bodies_.emplace_back(play.physics, BodyName::door, blockPhysics,
                                                     doorLeafSize, *halves_.at(half));
        }
    }

private:
    // How far a half reaches out of its sockets: open, the halves are 76 apart; closed, 4.
    static constexpr float openReach = 12;
    static constexpr float closingTravel = 36;

    Vec2 placeOf(int half) const {
        const float out = openReach + closingTravel * static_cast<float>(state_);
        return start_ + along_ * (half == 0 ? out : doorSpan - out);
    }

    void step() override {
        state_ = (state_ + 1) % 2;
        for (const int half : {0, 1}) {
            move(*halves_.at(half), {.at = placeOf(half)}, *leaves_.at(half));
        }
        play_.sound.playSound(Sfx::slideDoor);
    }

    void rewind() override {
        state_ = builtState_;
        for (const int half : {0, 1}) halves_.at(half)->position = placeOf(half);
    }

    Vec2 along_;
    Vec2 start_;  // between the first pair of sockets
    int builtState_;
    int state_;
    std::array<Picture*, 2> halves_{};
    std::deque<Body> bodies_;
    std::array<const Body*, 2> leaves_{};
};

// A bar between two posts that its switch steps from shut through open and back.
class RotatingDoor : public SwitchedPiece {
public:
    RotatingDoor(Play& play, Vec2 switchCentre, Cell cell, bool vertical, int position)
        : SwitchedPiece(play, fourCells, switchCentre, turnDelay + switchRest),
          shutAngle_(vertical ? 90 : 0),
          builtPosition_(position < std::ssize(stops) ? position : 0),
          door_(addPostsAndDoor(cell.point(), vertical)),
          cap_(addFaces(series("rotHinge", 0, 2), oneCell, door_.position)),
          dial_(addFaces(series("switchHinge", 0, 3), fourCells, switchCentre)) {
        RotatingDoor::rewind();
        bar_ =
            &bodies_.emplace_back(play.physics, BodyName::door, blockPhysics, Size{144, 8}, door_);
        bodies_.emplace_back(play.physics, BodyName::post, blockPhysics, Circle{10},
                             door_.position);
    }

private:
    struct Stop {
        float angle;
        int cap;
    };

    static constexpr std::array<Stop, 4> stops{{{0, 0}, {60, 1}, {90, 2}, {120, 1}}};
    static constexpr auto turnDelay = 100ms;

    Group& addPostsAndDoor(Vec2 first, bool vertical) {
        for (const Vec2 post :
             {first, first + (vertical ? Vec2{0, doorSpan} : Vec2{doorSpan, 0})}) {
            addPicture("wallPost", oneCell, post);
            bodies_.emplace_back(play_.physics, BodyName::post, blockPhysics, oneCell, post);
        }
        Group& door = group_->group(first + (vertical ? Vec2{0, 92} : Vec2{90, 0}));
        for (const int x : {-32, 32}) {
            door.picture(play_.art.blkPath("socketDoor"), doorLeafSize, {x, 0});
        }
        return door;
    }

    void select(int position) {
        position_ = position;
        dial_.show(position);
        cap_.show(stops.at(position).cap);
    }

    float angle() const { return shutAngle_ + stops.at(position_).angle; }
    void turn() { door_.rotation = angle(); }

    void work() override {
        turning_.cancel();
        select((position_ + 1) % static_cast<int>(stops.size()));
        // At once, but never onto the ball: it waits until the ball is out of its way.
        pending_.after(turnDelay, [this] {
            whenItMayComeUp(
                play_, turning_, *bar_,
                [this] {
                    turn();
                    play_.sound.playSound(Sfx::rotateDoor);
                },
                ComingUp::now, Placement{door_.position, angle()});
        });
    }

    void rewind() override {
        turning_.cancel();
        select(builtPosition_);
        turn();
    }

    std::deque<Body> bodies_;
    const Body* bar_ = nullptr;
    Scope turning_{play_.runtime.clock};
    float shutAngle_;
    int builtPosition_;
    int position_ = 0;
    Group& door_;
    Faces cap_;
    Faces dial_;
};

}  // namespace

void Level::buildTurntable(int row, int col, int period, int orient, int delay) {
    place<Turntable>(Cell{row, col}, Timing{period, delay}, orient);
}

void Level::buildFlapDoor(int row, int col, int period, FlapSide side, int state, int delay) {
    place<FlapDoor>(Cell{row, col}, Timing{period, delay}, side, state);
}

void Level::buildSlidingDoor(int row, int col, int period, int orient, int state, int delay) {
    place<SlidingDoor>(Cell{row, col}, Timing{period, delay}, orient != 0, state);
}

void Level::buildRotatingDoor(int srow, int scol, int row, int col, int orient, int pos) {
    place<RotatingDoor>(Cell{srow, scol}.middleOfSquare(2), Cell{row, col}, orient != 0, pos);
}

}  // namespace tolvaro
