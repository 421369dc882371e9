#include "runtime/room.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <box2d/b2_distance.h>

#include "runtime/units.h"

namespace tolvaro::room {
namespace {

// The places tried round a body, evenly, a step apart, and of those the ways on.
constexpr int headings = 64;
constexpr float step = 1 / unitsPerMetre;
constexpr int waysOn = 16;

bool meet(const b2Filter& a, const b2Filter& b) {
    return (a.maskBits & b.categoryBits) != 0 && (b.maskBits & a.categoryBits) != 0;
}

b2Vec2 heading(int index) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / headings;
    return {std::cos(angle), std::sin(angle)};
}

// The solids that a body of that filter could meet within that box.
class Solids : public b2QueryCallback {
public:
    Solids(b2World& world, const b2Fixture& own, b2AABB box) : own_(own) {
        world.QueryAABB(this, box);
    }

    const std::vector<b2Fixture*>& found() const { return found_; }

private:
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->GetBody() != own_.GetBody() && !fixture->IsSensor() &&
            meet(fixture->GetFilterData(), own_.GetFilterData())) {
            found_.push_back(fixture);
        }
        return true;
    }

    const b2Fixture& own_;
    std::vector<b2Fixture*> found_;
};

b2AABB around(b2Vec2 from, b2Vec2 to, float radius) {
    const b2Vec2 reach{radius, radius};
    return {b2Min(from, to) - reach, b2Max(from, to) + reach};
}

// Between the cores of a solid and of a round body swept from `from` to `to`.
b2DistanceOutput distance(const b2Fixture& solid, b2Vec2 from, b2Vec2 to, float radius) {
    const std::vector<b2Vec2> sweep{from, to};
    b2DistanceInput input{};
    input.proxyA.Set(sweep.data(), from == to ? 1 : 2, radius);
    input.transformA.SetIdentity();
    input.proxyB.Set(solid.GetShape(), 0);
    input.transformB = solid.GetBody()->GetTransform();
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    return output;
}

// How far a round body of that radius there has sunk into the solid.
float depthIn(const b2Fixture& solid, b2Vec2 at, float radius) {
    const b2DistanceOutput there = distance(solid, at, at, radius);
    if (there.distance < b2_epsilon) return 2 * radius;
    return radius + solid.GetShape()->m_radius - there.distance;
}

bool settlesAt(b2World& world, const b2Fixture& own, b2Vec2 at, float leeway) {
    const float radius = own.GetShape()->m_radius;
    const Solids near(world, own, around(at, at, radius));
    return std::ranges::none_of(
        near.found(), [&](const b2Fixture* solid) { return depthIn(*solid, at, radius) > leeway; });
}

// Whether a round body of that radius would meet the solid on the straight way. The distance to
// a convex solid along a straight way grows once it has begun to grow, so one that the body has
// sunk into is in the way only if the way leads further in.
bool inTheWay(const b2Fixture& solid, b2Vec2 from, b2Vec2 to, float radius) {
    const b2DistanceOutput there = distance(solid, from, from, radius);
    if (there.distance < b2_epsilon) return true;
    if (there.distance < radius + solid.GetShape()->m_radius) {
        return b2Dot(to - from, there.pointA - there.pointB) < 0;
    }
    return distance(solid, from, to, radius).distance < radius + solid.GetShape()->m_radius;
}

bool roomToGoOn(b2World& world, const b2Fixture& own, b2Vec2 at, float room) {
    for (int i = 0; i < headings; i += headings / waysOn) {
        if (wayIsFree(world, own, at, at + room * heading(i))) return true;
    }
    return false;
}

}  // namespace

void near(b2World& world, const b2Fixture& own, b2Vec2 centre, float reach,
          const std::function<void(b2Body& solid, float depth)>& tell) {
    const float radius = own.GetShape()->m_radius;
    const Solids found(world, own, around(centre, centre, radius + reach));
    for (b2Fixture* solid : found.found()) {
        const float depth = depthIn(*solid, centre, radius);
        if (depth >= -reach) tell(*solid->GetBody(), depth);
    }
}

float sunk(b2World& world, const b2Fixture& own, b2Vec2 centre, const Judge& counts) {
    const float radius = own.GetShape()->m_radius;
    float deepest = -radius;
    near(world, own, centre, radius, [&](b2Body& solid, float depth) {
        if (counts(solid, depth)) deepest = std::max(deepest, depth);
    });
    return deepest;
}

std::optional<b2Vec2> leastMoveOut(b2World& world, const b2Fixture& own, b2Vec2 centre,
                                   const Release& release, const Judge& crossable) {
    const float radius = own.GetShape()->m_radius;
    const Solids near(world, own, around(centre, centre, release.farthest + radius));
    std::vector<const b2Fixture*> inTheWayOf;
    for (b2Fixture* solid : near.found()) {
        if (!crossable(*solid->GetBody(), depthIn(*solid, centre, radius))) {
            inTheWayOf.push_back(solid);
        }
    }
    // A way blocked at some reach is blocked beyond it, since the longer sweep holds the shorter.
    std::vector<bool> blocked(headings);
    for (float reach = step; reach <= release.farthest; reach += step) {
        for (int i = 0; i < headings; ++i) {
            if (blocked[i]) continue;
            const b2Vec2 at = centre + reach * heading(i);
            blocked[i] = std::ranges::any_of(inTheWayOf, [&](const b2Fixture* solid) {
                return inTheWay(*solid, centre, at, release.passing);
            });
            if (!blocked[i] && settlesAt(world, own, at, release.leeway) &&
                roomToGoOn(world, own, at, release.room)) {
                return at - centre;
            }
        }
    }
    return std::nullopt;
}

bool wayIsFree(b2World& world, const b2Fixture& own, b2Vec2 from, b2Vec2 to) {
    const float radius = own.GetShape()->m_radius;
    const Solids near(world, own, around(from, to, radius));
    return std::ranges::none_of(
        near.found(), [&](const b2Fixture* solid) { return inTheWay(*solid, from, to, radius); });
}

}  // namespace tolvaro::room
