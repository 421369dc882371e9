#include "engine/GMmechanics/Watch.h"

#include <algorithm>
#include <iterator>
#include <ranges>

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
        sinceSentOn_.reset();
        sinceLed_.reset();
    }
    follow(stand_, play_);
    follow(nook_, play_);
    if (!fliesFreely(play_)) {
        endLead();
        return;
    }
    if (lead_) {
        leadOn();
        return;
    }
    // It has left the place of a rescue once that no longer lies within its stand or its nook.
    if (sinceSentOn_ && (*sinceSentOn_ += frameTime) > stand_.standing()) sinceSentOn_.reset();
    if (sinceLed_ && (*sinceLed_ += frameTime) > nook_.standing()) sinceLed_.reset();
    const bool standsAgain = sinceSentOn_ && *sinceSentOn_ >= watching::standsAgain;
    const bool stands = !sinceSentOn_ && stand_.standing() >= watching::standTime;
    const bool bigBall = play_.effects.bigBallActive;
    if (bigBall && squeezedBy() > watching::sunkDeep) {
        shrink();
    } else if (stands || standsAgain) {
        if (bigBall && !roomyWay(cameFrom(), watching::roomToLeave)) shrink();
        if (!standsAgain || !leadOut()) sendOn(cameFrom());
    } else if (rattlesShutIn()) {
        leadOut();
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

// The way it came: from where it stands to the place just before it came near, or else back the
// way it flies, or else down towards the paddle.
Vec2 Watch::cameFrom() const {
    const Vec2 here = ball_.position();
    Vec2 wanted = unit(nook_.cameFrom().value_or(here) - here);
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

// How far the solids round it, but the paddle, have sunk into it between them: a squeeze that the
// solver would end with a jump.
float Watch::squeezedBy() const {
    float squeeze = 0;
    for (const Body::Near& near : ball_.body().solidsNear(0)) {
        if (near.solid->tag() != BodyName::paddle) squeeze += std::max(near.depth, 0.0F);
    }
    return squeeze;
}

// Whether it has flown about its nook for so long, with no way with room to leave, since it was
// last led or looked for a way to be.
bool Watch::rattlesShutIn() const {
    if (nook_.standing() < watching::inANook) return false;
    if (sinceLed_ && *sinceLed_ < watching::inANook) return false;
    return !roomyWay(cameFrom(), watching::roomToLeave);
}

// Along the way back out, where there is one.
bool Watch::leadOut() {
    sinceLed_ = Duration{};
    std::optional<std::vector<Vec2>> way = wayBackOut();
    if (!way) return false;
    lead_.emplace(std::move(*way), rescueSpeed(ball_.velocity()));
    ball_.setGuided(true);
    sinceSentOn_.reset();
    ++rescues_.ledOut;
    leadOn();
    return true;
}

// Back by the places that it came into its nook by, each stretch still free: from the one that it
// can reach straight from where it is and that leaves it the least way to fly, out to where it came
// from. Not across a stretch longer than its flight in a frame, such as a portal's; and none for a
// ball that the watch has seen nowhere else.
std::optional<std::vector<Vec2>> Watch::wayBackOut() const {
    if (!nook_.cameFrom()) return std::nullopt;
    const Vec2 here = ball_.position();
    std::vector<Vec2> trail{*nook_.cameFrom()};
    std::ranges::copy(nook_.places(), std::back_inserter(trail));
    const auto free = [&](Vec2 from, Vec2 to) {
        return ball_.body().wayIsFree(from, to, watching::overlapsUnseen);
    };
    std::optional<std::size_t> best;
    float least = 0;
    float back = 0;  // from trail[i] to trail[0]
    for (std::size_t i = 0; i < trail.size(); ++i) {
        if (i > 0) {
            const float step = (trail[i] - trail[i - 1]).length();
            if (step > watching::farthestStep || !free(trail[i], trail[i - 1])) break;
            back += step;
        }
        const float flight = (trail[i] - here).length() + back;
        if (flight > 0 && (!best || flight < least) && free(here, trail[i])) {
            best = i;
            least = flight;
        }
    }
    if (!best) return std::nullopt;
    std::vector<Vec2> way{here};
    for (std::size_t i = *best + 1; i-- > 0;) {
        if (trail[i] != way.back()) way.push_back(trail[i]);
    }
    return way;
}

// On the way wanted, or the nearest way to that which has room to leave, or failing that room
// ahead; a ball boxed in with neither is sent the way wanted, which it bounces back from.
void Watch::sendOn(Vec2 wanted) {
    sinceSentOn_ = Duration{};
    ++rescues_.sentOn;
    std::optional<Vec2> way = roomyWay(unit(wanted), watching::roomToLeave);
    if (!way) way = roomyWay(unit(wanted), watching::roomAhead);
    const float speed = rescueSpeed(ball_.velocity());
    ball_.steer([&](Vec2) { return way.value_or(unit(wanted)) * speed; });
}

// Along the way while its next stretch is still free, and on along its last; one that strays, or
// that something comes in the way of, flies on as it is.
void Watch::leadOn() {
    const Vec2 here = ball_.position();
    const std::optional<Vec2> next = lead_->next(here);
    if (next && ball_.body().wayIsFree(here, *next, watching::overlapsUnseen)) {
        ball_.steer([&](Vec2) { return (*next - here) * (1 / seconds(frameTime)); });
        return;
    }
    if (!next && lead_->arrived()) {
        ball_.steer([&](Vec2) { return lead_->leavingVelocity(); });
    }
    endLead();
}

void Watch::endLead() {
    if (!lead_) return;
    lead_.reset();
    ball_.setGuided(false);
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
