#include "runtime/room.h"

#include <algorithm>
#include <vector>

#include <box2d/b2_distance.h>

namespace tolvaro::room {
namespace {

bool meet(const b2Filter& a, const b2Filter& b) {
    return (a.maskBits & b.categoryBits) != 0 && (b.maskBits & a.categoryBits) != 0;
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

// Between the cores of a solid, placed so, and of a round body swept from `from` to `to`.
b2DistanceOutput distance(const b2Fixture& solid, const b2Transform& placed, b2Vec2 from, b2Vec2 to,
                          float radius) {
    const std::vector<b2Vec2> sweep{from, to};
    b2DistanceInput input{};
    input.proxyA.Set(sweep.data(), from == to ? 1 : 2, radius);
    input.transformA.SetIdentity();
    input.proxyB.Set(solid.GetShape(), 0);
    input.transformB = placed;
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    return output;
}

b2DistanceOutput distance(const b2Fixture& solid, b2Vec2 from, b2Vec2 to, float radius) {
    return distance(solid, solid.GetBody()->GetTransform(), from, to, radius);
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

// Of a round body whose centre a solid holds: the least move that takes it clear, across the
// nearest side of a polygon or away from the middle of a circle.
std::optional<b2Vec2> wayOutFromWithin(const b2Fixture& solid, const b2Transform& placed,
                                       b2Vec2 centre, float radius) {
    const b2Shape& shape = *solid.GetShape();
    const float reach = radius + shape.m_radius;
    if (shape.GetType() == b2Shape::e_circle) {
        const b2Vec2 away = centre - b2Mul(placed, static_cast<const b2CircleShape&>(shape).m_p);
        if (away.Length() < b2_epsilon) return std::nullopt;
        return (reach / away.Length() - 1) * away;
    }
    if (shape.GetType() != b2Shape::e_polygon) return std::nullopt;
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    const b2Vec2 local = b2MulT(placed, centre);
    int nearest = 0;
    float least = -b2_maxFloat;  // the separation from the nearest side, less than 0 within
    for (int side = 0; side < polygon.m_count; ++side) {
        const float separation = b2Dot(polygon.m_normals[side], local - polygon.m_vertices[side]);
        if (separation > least) {
            least = separation;
            nearest = side;
        }
    }
    return (reach - least) * b2Mul(placed.q, polygon.m_normals[nearest]);
}

}  // namespace

Overlap overlap(const b2Fixture& solid, const b2Transform& placed, b2Vec2 centre, float radius) {
    const b2DistanceOutput there = distance(solid, placed, centre, centre, radius);
    if (there.distance < b2_epsilon)
        return {2 * radius, wayOutFromWithin(solid, placed, centre, radius)};
    const float depth = radius + solid.GetShape()->m_radius - there.distance;
    if (depth <= 0) return {depth, std::nullopt};
    return {depth, (depth / there.distance) * (there.pointA - there.pointB)};
}

void near(b2World& world, const b2Fixture& own, b2Vec2 centre, float reach,
          const std::function<void(b2Body& solid, float depth)>& tell) {
    const float radius = own.GetShape()->m_radius;
    const Solids found(world, own, around(centre, centre, radius + reach));
    for (b2Fixture* solid : found.found()) {
        const float depth = overlap(*solid, solid->GetBody()->GetTransform(), centre, radius).depth;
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

bool wayIsFree(b2World& world, const b2Fixture& own, b2Vec2 from, b2Vec2 to, float give) {
    const float radius = own.GetShape()->m_radius - give;
    const Solids near(world, own, around(from, to, radius));
    return std::ranges::none_of(
        near.found(), [&](const b2Fixture* solid) { return inTheWay(*solid, from, to, radius); });
}

}  // namespace tolvaro::room
