// Where a round body has room among the solids round it: the geometry of pinches.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include <box2d/box2d.h>

namespace tolvaro::room {

// Units from a body's surface within which a solid counts as near: a quarter of the ball's
// diameter, so that a ball that rattles between two with a little room between them is seen too.
inline constexpr float pinchReach = 8;

// Units that a solid must hold of a body before the solver would fling it into another.
inline constexpr float sunkDeep = 4;

// A solid within reach of a round body's surface: the way straight away from it, and the gap.
struct Neighbour {
    b2Vec2 away;
    float gap;
};

// A solid that has come up round a body, moving or switched on, may hold its centre, so that
// no way leads away from it, or hold so much of it that the solver would fling it into another.
struct Neighbours {
    std::vector<Neighbour> solids;
    bool buried = false;

    bool sunk() const {
        return buried || std::ranges::any_of(
                             solids, [](const Neighbour& solid) { return solid.gap < -sunkDeep; });
    }

    std::vector<b2Vec2> awayFromThoseWithin(float gap) const {
        std::vector<b2Vec2> aways;
        for (const Neighbour& solid : solids) {
            if (solid.gap <= gap) aways.push_back(solid.away);
        }
        return aways;
    }
};

// The solids within `pinchReach` of a round body's surface.
Neighbours neighboursOf(b2World& world, const b2Fixture& own, b2Vec2 centre);

struct Way {
    b2Vec2 direction;
    float openness;  // the cosine of the angle to the solid it comes nearest
};

// The way that parts most from all the solids, and of those alike the nearest to `wanted`.
Way openestWay(const std::vector<b2Vec2>& aways, b2Vec2 wanted);

// Whether a round body of that size, grown by `spare`, would meet no solid there, and its centre
// would get there from `from` without passing through one, or, `throughBeams`, through any but
// beams.
bool hasRoom(b2World& world, const b2Fixture& own, b2Vec2 from, b2Vec2 at, float spare,
             bool throughBeams);

// The nearest place within a diameter that has room to spare, the ways nearest to `wanted` first.
std::optional<b2Vec2> nearestRoom(b2World& world, const b2Fixture& own, b2Vec2 centre,
                                  b2Vec2 wanted);

}  // namespace tolvaro::room
