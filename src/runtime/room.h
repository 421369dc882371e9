// Where a round body has room among the solids that it may meet. The geometry is Box2D's, in
// metres; the callers turn units into metres.
#pragma once

#include <functional>
#include <optional>

#include <box2d/box2d.h>

namespace tolvaro::room {

// Of a solid near a round body: whether it counts, given how far the body has sunk into it (less
// than 0 where it is clear, the body's diameter where the solid holds its centre).
using Judge = std::function<bool(b2Body& solid, float depth)>;

// How far a round body there has sunk into the solid, were the solid placed so, and the least
// move that takes it clear, on the side where its centre lies.
struct Overlap {
    float depth;
    std::optional<b2Vec2> out;
};
Overlap overlap(const b2Fixture& solid, const b2Transform& placed, b2Vec2 centre, float radius);

// How far a round body has sunk into the deepest of the solids that it may meet and that count:
// less than 0 where it is clear (the gap, down to its radius).
float sunk(b2World& world, const b2Fixture& own, b2Vec2 centre, const Judge& counts);

// Each solid that a round body may meet within `reach` of it, with how far it has sunk into it
// (less than 0: the gap).
void near(b2World& world, const b2Fixture& own, b2Vec2 centre, float reach,
          const std::function<void(b2Body& solid, float depth)>& tell);

// Whether a round body would meet no solid on the straight way from `from` to `to`, but one that
// it has sunk into and leaves, or one that it would sink into by no more than `give`.
bool wayIsFree(b2World& world, const b2Fixture& own, b2Vec2 from, b2Vec2 to, float give = 0);

}  // namespace tolvaro::room
