#include "runtime/room.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include <box2d/b2_distance.h>

#include "runtime/units.h"

namespace tolvaro::room {
namespace {

// Units that a body squeezed out of a pinch keeps clear of every solid.
constexpr float roomToSpare = 2;

// Units across under which a box counts as a beam.
constexpr float squeezable = 15;

// The ways out that are tried, evenly round.
constexpr int headings = 64;

bool meet(const b2Filter& a, const b2Filter& b) {
    return (a.maskBits & b.categoryBits) != 0 && (b.maskBits & a.categoryBits) != 0;
}

b2Vec2 heading(int index) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / headings;
    return {std::cos(angle), std::sin(angle)};
}

// The solids that a round body of that place and size could meet, within that reach of it.
class Surroundings : public b2QueryCallback {
public:
    Surroundings(b2World& world, const b2Fixture& own, b2Vec2 centre, float reach) : own_(own) {
        const float radius = own.GetShape()->m_radius + reach;
        world.QueryAABB(this, {centre - b2Vec2{radius, radius}, centre + b2Vec2{radius, radius}});
    }

    const std::vector<const b2Fixture*>& solids() const { return solids_; }

private:
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->GetBody() != own_.GetBody() && !fixture->IsSensor() &&
            meet(fixture->GetFilterData(), own_.GetFilterData())) {
            solids_.push_back(fixture);
        }
        return true;
    }

    const b2Fixture& own_;
    std::vector<const b2Fixture*> solids_;
};

// A beam or a door's leaf: a box so narrow one way that a ball may be sent back through it to
// where it was before the box shut behind it.
bool thin(const b2Shape& shape) {
    if (shape.GetType() != b2Shape::e_polygon) return false;
    const auto& box = static_cast<const b2PolygonShape&>(shape);
    const std::span corners(box.m_vertices, box.m_count);
    for (int i = 0; i < box.m_count; ++i) {
        float depth = 0;
        for (const b2Vec2 corner : corners) {
            depth = std::max(depth, b2Dot(box.m_vertices[i] - corner, box.m_normals[i]));
        }
        if (depth < squeezable / unitsPerMetre) return true;
    }
    return false;
}

}  // namespace

Neighbours neighboursOf(b2World& world, const b2Fixture& own, b2Vec2 centre) {
    const float reach = pinchReach / unitsPerMetre;
    b2DistanceInput input{};
    input.proxyA.Set(own.GetShape(), 0);
    input.transformA.Set(centre, 0);
    Neighbours neighbours;
    const Surroundings near(world, own, centre, reach);
    for (const b2Fixture* solid : near.solids()) {
        input.proxyB.Set(solid->GetShape(), 0);
        input.transformB = solid->GetBody()->GetTransform();
        b2SimplexCache cache{};
        b2DistanceOutput output{};
        b2Distance(&output, &cache, &input);
        const float gap = output.distance - input.proxyA.m_radius - input.proxyB.m_radius;
        if (output.distance < b2_epsilon) {
            neighbours.buried = true;
        } else if (gap <= reach) {
            const b2Vec2 away = (1 / output.distance) * (output.pointA - output.pointB);
            neighbours.solids.push_back({away, gap * unitsPerMetre});
        }
    }
    return neighbours;
}

Way openestWay(const std::vector<b2Vec2>& aways, b2Vec2 wanted) {
    constexpr float alike = 0.02F;
    std::vector<Way> ways;
    float best = -1;
    for (int i = 0; i < headings; ++i) {
        const b2Vec2 direction = heading(i);
        float openness = 1;
        for (const b2Vec2 away : aways) openness = std::min(openness, b2Dot(direction, away));
        ways.push_back({direction, openness});
        best = std::max(best, openness);
    }
    std::erase_if(ways, [&](const Way& way) { return way.openness < best - alike; });
    return *std::ranges::max_element(ways, {},
                                     [&](const Way& way) { return b2Dot(way.direction, wanted); });
}

bool hasRoom(b2World& world, const b2Fixture& own, b2Vec2 from, b2Vec2 at, float spare,
             bool throughBeams) {
    b2CircleShape grown;
    grown.m_radius = own.GetShape()->m_radius + spare;
    const b2Transform place(at, b2Rot(0));
    const b2RayCastInput path{from, at, 1};
    const Surroundings near(world, own, at, spare + b2Distance(from, at));
    for (const b2Fixture* solid : near.solids()) {
        const b2Transform& there = solid->GetBody()->GetTransform();
        if (b2TestOverlap(&grown, 0, solid->GetShape(), 0, place, there)) return false;
        b2RayCastOutput hit{};
        const bool passable = throughBeams && thin(*solid->GetShape());
        if (!passable && solid->RayCast(&hit, path, 0)) return false;
    }
    return true;
}

std::optional<b2Vec2> nearestRoom(b2World& world, const b2Fixture& own, b2Vec2 centre,
                                  b2Vec2 wanted) {
    std::vector<b2Vec2> ways(headings);
    for (int i = 0; i < headings; ++i) ways[i] = heading(i);
    std::ranges::sort(ways, std::greater{}, [&](b2Vec2 way) { return b2Dot(way, wanted); });
    const float spare = roomToSpare / unitsPerMetre;
    const float step = 1 / unitsPerMetre;
    for (float distance = step; distance <= 2 * own.GetShape()->m_radius; distance += step) {
        for (const b2Vec2 way : ways) {
            const b2Vec2 at = centre + distance * way;
            if (hasRoom(world, own, centre, at, spare, false)) return at;
        }
    }
    return std::nullopt;
}

}  // namespace tolvaro::room
