#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

#include <box2d/b2_distance.h>

#include "runtime/Physics.h"
#include "runtime/units.h"

namespace tolvaro {
namespace {

// Box2D lets the ball sink a little into a solid. A sensor box gives way by as much, so that one
// which lies flush behind a wall is not touched through it.
Outline outOfReachOfWalls(const Outline& outline) {
    const auto* box = std::get_if<Size>(&outline);
    return box != nullptr ? Size{box->width - 1, box->height - 1} : outline;
}

b2PolygonShape shapeOf(Size box) {
    const b2Vec2 half = toMetres(box.half());
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y);
    return shape;
}

b2CircleShape shapeOf(Circle circle) {
    b2CircleShape shape;
    shape.m_radius = circle.radius / unitsPerMetre;
    return shape;
}

b2PolygonShape shapeOf(const Polygon& polygon) {
    std::vector<b2Vec2> corners(polygon.size());
    std::ranges::transform(polygon, corners.begin(), toMetres);
    b2PolygonShape shape;
    shape.Set(corners.data(), static_cast<int>(corners.size()));
    return shape;
}

// A body that bounces off a solid while others leave it no way out that parts from each of them
// by some 60 degrees is pinched, if it is not already on its way out. The solids that count lie
// within a quarter of the ball's diameter of it, so that a ball that rattles between two of them
// with a little room between them is seen too.
constexpr float pinchReach = 8;
constexpr float openEnough = 0.5F;

// A pinched body that can at least slide along the solids it touches does so; one that cannot is
// squeezed out to the nearest place, within its own diameter, that has a little room to spare.
constexpr float touching = 1;
constexpr float slidable = 0;
constexpr float sunkDeep = 4;
constexpr float roomToSpare = 2;
constexpr float squeezable = 15;  // across
constexpr int headings = 64;
constexpr float leaving = 0.1F;      // about 6 degrees
constexpr float barelyMoved = 0.1F;  // of the way that its speed would have taken it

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

struct Way {
    b2Vec2 direction;
    float openness;  // the cosine of the angle to the solid it comes nearest
};

// The way that parts most from all the solids, and of those alike the nearest to `wanted`.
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

// A beam: a box so narrow one way that a ball, squeezed, may be let through it.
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

// Whether a round body of that size, grown by `spare`, would meet no solid there, and its centre
// would get there from `from` without passing through one, or, `throughBeams`, through any but
// beams.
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

// The nearest place within a diameter that has room to spare, the ways nearest to `wanted` first.
std::optional<b2Vec2> nearestRoom(b2World& world, const b2Fixture& own, b2Vec2 centre,
                                  b2Vec2 wanted) {
    std::vector<b2Vec2> ways(headings);
    for (int i = 0; i < headings; ++i) ways[i] = heading(i);
    std::ranges::sort(ways, std::greater{}, [&](b2Vec2 way) { return b2Dot(way, wanted); });
    const float spare = roomToSpare / unitsPerMetre;
    const float diameter = 2 * own.GetShape()->m_radius;
    const auto search = [&](float farthest, float step,
                            bool throughBeams) -> std::optional<b2Vec2> {
        for (float distance = step; distance <= farthest; distance += step) {
            for (const b2Vec2 way : ways) {
                const b2Vec2 at = centre + distance * way;
                if (hasRoom(world, own, centre, at, spare, throughBeams)) return at;
            }
        }
        return std::nullopt;
    };
    return search(diameter, 1 / unitsPerMetre, false);
}

}  // namespace

Body::Body(Physics& physics, int tag, const BodyPreset& preset, const Outline& outline, Vec2 at,
           float rotation)
    : physics_(physics), tag_(tag), agreedPosition_(at), agreedRotation_(rotation) {
    b2BodyDef body;
    body.type = preset.motion == BodyPreset::Motion::fixed ? b2_staticBody : b2_dynamicBody;
    body.bullet = body.fixedRotation = preset.motion == BodyPreset::Motion::bullet;
    body.position = toMetres(at);
    body.angle = rotation * radiansPerDegree;
    body.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = physics.world_->CreateBody(&body);

    b2FixtureDef fixture;
    fixture.isSensor = preset.sensor;
    fixture.density = preset.density;
    fixture.friction = preset.friction;
    fixture.restitution = preset.bounce;
    fixture.restitutionThreshold = 0;  // or a glancing ball would slide along the wall
    fixture.filter.categoryBits = preset.filter.category;
    fixture.filter.maskBits = preset.filter.mask;
    std::visit(
        [&](const auto& form) {
            const auto shape = shapeOf(form);
            b2FixtureDef shaped = fixture;
            shaped.shape = &shape;
            body_->CreateFixture(&shaped);
        },
        preset.sensor ? outOfReachOfWalls(outline) : outline);
}

Body::Body(Physics& physics, int tag, const BodyPreset& preset, const Outline& outline, Node& node)
    : Body(physics, tag, preset, outline, node.position, node.rotation) {
    node_ = &node;
    physics.tied_.push_back(this);
}

Body::~Body() {
    physics_.forget(*this);
    if (node_ != nullptr) std::erase(physics_.tied_, this);
    physics_.world_->DestroyBody(body_);
}

void Body::setActive(bool active) {
    if (!active) physics_.forget(*this);
    body_->SetEnabled(active);
}

void Body::setSensor(bool sensor) {
    body_->GetFixtureList()->SetSensor(sensor);
}

Vec2 Body::velocity() const {
    return toUnits(body_->GetLinearVelocity());
}

void Body::setVelocity(Vec2 velocity) {
    body_->SetLinearVelocity(toMetres(velocity));
}

void Body::spin(float angularImpulse, float angularDamping) {
    body_->SetAngularDamping(angularDamping);
    body_->ApplyAngularImpulse(angularImpulse, true);
}

void Body::stop() {
    setVelocity({});
    body_->SetAngularVelocity(0);
}

void Body::followNode() {
    if (!body_->IsEnabled()) return;
    if (node_->position == agreedPosition_ && node_->rotation == agreedRotation_) return;
    agreedPosition_ = node_->position;
    agreedRotation_ = node_->rotation;
    body_->SetTransform(toMetres(agreedPosition_), agreedRotation_ * radiansPerDegree);
}

void Body::leadNode() {
    if (body_->GetType() == b2_staticBody || !body_->IsEnabled()) return;
    if (body_->GetPosition() == toMetres(agreedPosition_) && velocity() == Vec2{}) return;
    if (body_->IsBullet()) {
        stayOutOfSolids();
        const float moved = b2Distance(body_->GetPosition(), toMetres(agreedPosition_));
        const float flown = body_->GetLinearVelocity().Length() * seconds(Physics::stepTime);
        comeOutOfPinch(moved < barelyMoved * flown);
    }
    node_->position = agreedPosition_ = toUnits(body_->GetPosition());
    node_->rotation = agreedRotation_ = body_->GetAngle() / radiansPerDegree;
}

// The solver alone lets a body through that is squeezed between two solids. So a step that would
// take the centre into one is undone, and the body turned away from it.
void Body::stayOutOfSolids() {
    const b2RayCastInput path{toMetres(agreedPosition_), body_->GetPosition(), 1};
    for (const b2ContactEdge* edge = body_->GetContactList(); edge != nullptr; edge = edge->next) {
        const b2Fixture& other = *edge->other->GetFixtureList();
        b2RayCastOutput hit{};
        if (other.IsSensor() || !other.RayCast(&hit, path, 0)) continue;
        const b2Vec2 velocity = body_->GetLinearVelocity();
        const float inward = std::min(0.0F, b2Dot(velocity, hit.normal));
        body_->SetLinearVelocity(velocity - 2 * inward * hit.normal);
        body_->SetTransform(path.p1, 0);
        return;
    }
}

// Between solids that close it in, a ball would rattle on the spot for ever, each hit sending it
// back into the other. It leaves by the way that is open instead, at the speed it had. A ball
// that has not moved in a step although it flies is stuck: in a solid that it was pushed into
// and may not be taken through, or one that the solver will not let it slide along.
void Body::comeOutOfPinch(bool stuck) {
    b2World& world = *physics_.world_;
    const b2Fixture& own = *body_->GetFixtureList();
    const b2Vec2 centre = body_->GetPosition();
    const Neighbours neighbours = neighboursOf(world, own, centre);
    if (neighbours.solids.size() < 2 && !neighbours.buried && !stuck) return;
    b2Vec2 wanted = body_->GetLinearVelocity();
    const float speed = wanted.Normalize();

    const Way slide = openestWay(neighbours.awayFromThoseWithin(touching), wanted);
    if (slide.openness < slidable || neighbours.sunk() || stuck) {
        if (const auto room = nearestRoom(world, own, centre, wanted)) {
            b2Vec2 out = *room - centre;
            out.Normalize();
            body_->SetTransform(*room, body_->GetAngle());
            body_->SetLinearVelocity(speed * out);
            return;
        }
    }
    const std::vector<b2Vec2> bouncedOff = neighbours.awayFromThoseWithin(touching);
    if (bouncedOff.empty()) return;
    const Way way = openestWay(neighbours.awayFromThoseWithin(pinchReach), wanted);
    if (way.openness >= openEnough || b2Dot(wanted, way.direction) >= openEnough) return;

    // A little away from what it bounced off: the solver does not move a ball that slides along
    // a solid it has sunk into.
    b2Vec2 out = way.direction;
    for (const b2Vec2 away : bouncedOff) out += leaving * away;
    out.Normalize();
    body_->SetLinearVelocity(speed * out);
}

bool Body::canGoBackTo(Vec2 at) const {
    constexpr float mayTouch = -1;  // units: a ball that rolled along a wall touched it
    return hasRoom(*physics_.world_, *body_->GetFixtureList(), body_->GetPosition(), toMetres(at),
                   mayTouch / unitsPerMetre, true);
}

std::optional<Vec2> Body::roomNearby(Vec2 wanted) const {
    b2Vec2 way = toMetres(wanted);
    way.Normalize();
    const auto room =
        nearestRoom(*physics_.world_, *body_->GetFixtureList(), body_->GetPosition(), way);
    if (!room) return std::nullopt;
    return toUnits(*room);
}

}  // namespace tolvaro
