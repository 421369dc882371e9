#include "engine/GMmechanics/Watch.h"

#include <algorithm>

#include "engine/GMmechanics/ballRules.h"
#include "engine/GMmechanics/watching.h"
#include "engine/Play.h"

namespace tolvaro {
namespace {

Vec2 unit(Vec2 way) {
    const float length = way.length();
    return length == 0 ? Vec2{} : way * (1 / length);
}

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Evenly round, those nearest to `wanted` first, `wanted` itself the first of all.
std::vector<Vec2> waysFrom(Vec2 wanted) {
    std::vector<Vec2> ways{wanted};
    for (int i = 0; i < watching::waysTried; ++i) {
        ways.push_back(turned(wanted, 360.0F * static_cast<float>(i) / watching::waysTried));
    }
    std::ranges::stable_sort(ways, std::greater{}, [&](Vec2 way) { return dot(way, wanted); });
    return ways;
}

// Every rescue sends the ball on at its speed, or at the launch speed where that is less.
float rescueSpeed(Vec2 velocity) {
    return std::max(velocity.length(), launchVelocity.length());
}

bool inPlay(const Play& play) {
    return play.mechanics().ball.ballLaunched() && !play.mechanics().ended();
}

}  // namespace

bool fliesFreely(const Play& play) {
    const Ball& ball = play.mechanics().ball;
    return inPlay(play) && !ball.held() && !ball.changingSize() && !play.physics.paused() &&
           !play.flags.gamePaused;
}

void follow(Stand& stand, const Play& play) {
    const Ball& ball = play.mechanics().ball;
    if (!inPlay(play)) stand.clear();
    if (fliesFreely(play)) stand.follow(ball.position(), ball.radius());
}

Sweep sweepOf(const Play& play, const Body& leaf, Placement next) {
    return play.attempt ? play.mechanics().watch.sweepOf(leaf, next) : Sweep::ahead;
}

ComingUp mayComeUp(Play& play, const Body& solid, std::optional<Placement> at) {
    return play.attempt ? play.mechanics().watch.letsComeUp(solid, at) : ComingUp::now;
}

void whenItMayComeUp(Play& play, Scope& owner, const Body& solid, Action comeUp, ComingUp enough,
                     std::optional<Placement> at) {
    const ComingUp answer = mayComeUp(play, solid, at);
    if (answer == ComingUp::now || answer == enough) {
        comeUp();
        return;
    }
    owner.after(frameTime, [&play, &owner, &solid, comeUp = std::move(comeUp), enough, at] {
        whenItMayComeUp(play, owner, solid, comeUp, enough, at);
    });
}

void Watch::everyFrame() {
    if (!inPlay(play_)) {
        loop_.clear();
        sentOnFrom_.reset();
    }
    follow(stand_, play_);
    if (!fliesFreely(play_)) return;
    if (sentOnFrom_ &&
        (ball_.position() - *sentOnFrom_).length() > watching::leaves * ball_.radius()) {
        sentOnFrom_.reset();
    }
    const bool standsAgain = sentOnFrom_ && stand_.standing() >= watching::standsAgain;
    const bool bigBall = play_.effects.bigBallActive;
    if (bigBall && ball_.body().sunk({BodyName::paddle}) > watching::sunkDeep) {
        shrink();
    } else if (standsAgain || stand_.standing() >= watching::standTime) {
        if (bigBall && !roomyWay(cameFrom(), watching::roomToLeave)) shrink();
        sendOn(cameFrom());
    } else if (loop_.retraced(ball_.position(), ball_.velocity())) {
        turnOff();
    }
}

Sweep Watch::sweepOf(const Body& leaf, Placement next) const {
    if (!inPlay(play_)) return Sweep::ahead;
    const float depth = ball_.body().overlap(leaf).depth;
    const float then = ball_.body().overlap(leaf, next).depth;
    if (then <= depth || then <= -watching::roomLeft * ball_.radius()) return Sweep::ahead;
    const bool shutIn = !roomyWay(unit(ball_.velocity() * -1), watching::roomAhead);
    if (shutIn || stand_.standing() >= watching::standsAgain) return Sweep::back;
    return then > watching::overlapsUnseen ? Sweep::held : Sweep::ahead;
}

ComingUp Watch::letsComeUp(const Body& solid, std::optional<Placement> at) {
    if (!inPlay(play_)) return ComingUp::now;
    const Body::Overlap overlap = ball_.body().overlap(solid, at);
    if (overlap.depth <= -watching::roomLeft * ball_.radius()) return ComingUp::now;
    if (!overlap.out || overlap.depth <= watching::overlapsUnseen) return ComingUp::waits;
    // Out by its own radius past the solid, so that it is clear once the solid has come up.
    const Vec2 out = unit(*overlap.out);
    if (!ball_.body().wayIsFree(*overlap.out + out * ball_.radius())) return ComingUp::waits;
    const Vec2 velocity = ball_.velocity();
    const float inward = std::min(0.0F, dot(velocity, out));
    Vec2 heading = unit(velocity - out * (2 * inward));
    if (dot(heading, out) < watching::outAtLeast) heading = unit(heading + out);
    if (dot(unit(velocity), out) < watching::outAtLeast) ++rescues_.putOut;
    ball_.steer([&](Vec2) { return heading * rescueSpeed(velocity); });
    return ComingUp::puttingOut;
}

// The way it came: from where it stands to the place just before it began to, or else back the
// way it flies, or else down towards the paddle.
Vec2 Watch::cameFrom() const {
    const Vec2 here = ball_.position();
    Vec2 wanted = unit(stand_.cameFrom().value_or(here) - here);
    if (wanted == Vec2{}) wanted = unit(ball_.velocity() * -1);
    return wanted == Vec2{} ? watching::lastResort : wanted;
}

// Of those nearest to `wanted` first, one along which the ball could go so many of its radii.
std::optional<Vec2> Watch::roomyWay(Vec2 wanted, float room) const {
    const std::vector<Vec2> ways = waysFrom(wanted);
    const auto free = std::ranges::find_if(
        ways, [&](Vec2 tried) { return ball_.body().wayIsFree(tried * (room * ball_.radius())); });
    if (free == ways.end()) return std::nullopt;
    return *free;
}

// On the way wanted, or the nearest way to that which has room to leave, or failing that room
// ahead; a ball boxed in with neither is sent the way wanted, which it bounces back from.
void Watch::sendOn(Vec2 wanted) {
    stand_.clear();
    sentOnFrom_ = ball_.position();
    ++rescues_.sentOn;
    std::optional<Vec2> way = roomyWay(unit(wanted), watching::roomToLeave);
    if (!way) way = roomyWay(unit(wanted), watching::roomAhead);
    const float speed = rescueSpeed(ball_.velocity());
    ball_.steer([&](Vec2) { return way.value_or(unit(wanted)) * speed; });
}

// The big ball that has no room near becomes the small ball, at once, and the world waits while
// its picture shrinks; then it flies on as it flew, at least at the launch speed.
void Watch::shrink() {
    play_.attempt->pillCtrl.endBigBall();
    ++rescues_.shrunk;
    const Vec2 heading = unit(ball_.velocity());
    ball_.steer([&](Vec2 velocity) {
        return (heading == Vec2{} ? watching::lastResort : heading) * rescueSpeed(velocity);
    });
}

// A real ball would not meet the pieces so truly again; it goes a little off, either way by the
// game's own chance.
void Watch::turnOff() {
    const auto side = static_cast<float>(play_.random.between(0, 1) * 2 - 1);
    ball_.steer([&](Vec2 velocity) { return turned(velocity, side * watching::offItsPath); });
    loop_.clear();
    ++rescues_.turnedOff;
}

}  // namespace tolvaro
