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

// Evenly round, those nearest to `wanted` first, `wanted` itself the first of all.
std::vector<Vec2> waysFrom(Vec2 wanted) {
    std::vector<Vec2> ways{wanted};
    for (int i = 0; i < watching::waysTried; ++i) {
        ways.push_back(turned(wanted, 360.0F * static_cast<float>(i) / watching::waysTried));
    }
    std::ranges::stable_sort(ways, std::greater{},
                             [&](Vec2 way) { return way.x * wanted.x + way.y * wanted.y; });
    return ways;
}

}  // namespace

bool fliesFreely(const Play& play) {
    const Mechanics& mechanics = play.mechanics();
    const Ball& ball = mechanics.ball;
    return ball.ballLaunched() && !mechanics.ended() && !ball.held() && !ball.changingSize() &&
           !play.physics.paused() && !play.flags.gamePaused;
}

void Watch::everyFrame() {
    if (!ball_.ballLaunched() || play_.mechanics().ended()) {
        stand_.clear();
        loop_.clear();
        cameUpRound_.clear();
        sentOnFrom_.reset();
    }
    if (!fliesFreely(play_)) return;
    noteWhatCameUpRound();
    // Where no room was found, the search waits a stand's time, as a standing ball's rescue does.
    const Duration now = play_.runtime.clock.now();
    const bool sunk = ball_.body().sunk({BodyName::paddle}) > watching::sunkDeep;
    if (sunk && now >= searchAgainAt_ && !moveOut(watching::roomAhead)) {
        searchAgainAt_ = now + watching::standTime;
    }
    stand_.follow(ball_.position(), ball_.radius());
    if (sentOnFrom_ && (ball_.position() - *sentOnFrom_).length() > ball_.radius()) {
        sentOnFrom_.reset();
    }
    const bool standsAgain = sentOnFrom_ && stand_.standing() >= watching::standTime / 2;
    if (standsAgain || stand_.standing() >= watching::standTime) {
        sendOn();
    } else if (loop_.retraced(ball_.position(), ball_.velocity())) {
        turnOff();
    }
}

// A solid that moves, lights or rises beside the ball has come up round it: a door leaf that
// closes on it, beams that light round it, a bollard that rises under it.
void Watch::noteWhatCameUpRound() {
    std::vector<std::uint32_t> near;
    for (const Body::Near& solid :
         ball_.body().solidsNear(watching::cameUpWithin * ball_.radius())) {
        const std::uint32_t serial = solid.solid->serial();
        const bool cameNow = solid.solid->stillFor() <= frameTime;  // in this frame
        if (cameNow || std::ranges::count(cameUpRound_, serial) > 0) near.push_back(serial);
    }
    cameUpRound_ = std::move(near);
}

// The solver pushes a ball out of a solid that has come up round it, but may push it into another
// or hold it where it cannot leave; the paddle sinks it a little on every bounce, and pushes it out
// by itself. The ball may be moved across a solid that has come up round it, or one that holds its
// centre, which a ball never flies into. Never across one that stood still, however hard the ball
// hit it.
bool Watch::moveOut(float room) {
    const auto cameUpRoundIt = [&](const Body& solid, float depth) {
        return depth >= 2 * ball_.radius() || std::ranges::count(cameUpRound_, solid.serial()) > 0;
    };
    const float radius = ball_.radius();
    const auto release = [&](float leeway, float ahead) {
        return Body::Release{.farthest = watching::farthestMove * radius,
                             .leeway = leeway,
                             .room = ahead * radius,
                             .passing = watching::passingRadius};
    };
    auto move = ball_.body().leastMoveOut(release(-watching::clear, room), cameUpRoundIt);
    if (!move) {
        move = ball_.body().leastMoveOut(release(watching::crowded, room * watching::crowdedRoom),
                                         cameUpRoundIt);
    }
    if (!move) return false;
    ball_.moveBy(*move);
    rescues_.moves.push_back(move->length());
    return true;
}

// Of those nearest to `wanted` first, one along which the ball could go so many of its radii.
std::optional<Vec2> Watch::roomyWay(Vec2 wanted, float room) const {
    const std::vector<Vec2> ways = waysFrom(wanted);
    const auto free = std::ranges::find_if(
        ways, [&](Vec2 tried) { return ball_.body().wayIsFree(tried * (room * ball_.radius())); });
    if (free == ways.end()) return std::nullopt;
    return *free;
}

// The way it came, or the nearest way to that which has room. A ball that has none is boxed in by
// the solids that it touches, and is moved out first to the nearest place that has. The big ball
// that has no way with room to leave even then becomes the small ball, which goes on.
void Watch::sendOn() {
    const Vec2 here = ball_.position();
    Vec2 wanted = unit(stand_.cameFrom().value_or(here) - here);
    if (wanted == Vec2{}) wanted = unit(ball_.velocity() * -1);
    if (wanted == Vec2{}) wanted = {0, 1};  // towards the paddle
    stand_.clear();
    std::optional<Vec2> way = roomyWay(wanted, watching::roomToLeave);
    if (!way) way = roomyWay(wanted, watching::roomAhead);
    if (!way && moveOut(watching::roomToLeave)) way = roomyWay(wanted, watching::roomAhead);
    const bool boxedBigBall =
        play_.effects.bigBallActive && !roomyWay(wanted, watching::roomToLeave);
    const float speed = std::max(ball_.velocity().length(), launchVelocity.length());
    ball_.steer([&](Vec2) { return way.value_or(wanted) * speed; });
    sentOnFrom_ = ball_.position();
    ++rescues_.sentOn;
    if (boxedBigBall) {
        play_.attempt->pillCtrl.endBigBall();
        ++rescues_.shrunk;
    }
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
