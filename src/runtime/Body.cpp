#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/Physics.h"
#include "runtime/room.h"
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
// by some 60 degrees is pinched, if it is not already on its way out.
constexpr float openEnough = 0.5F;

// A pinched body that can at least slide along the solids it touches does so; one that cannot is
// squeezed out to the nearest place, within its own diameter, that has a little room to spare.
constexpr float touching = 1;
constexpr float slidable = 0;
constexpr float leaving = 0.1F;      // about 6 degrees
constexpr float barelyMoved = 0.1F;  // of the way that its speed would have taken it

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
    const room::Neighbours neighbours = room::neighboursOf(world, own, centre);
    if (neighbours.solids.size() < 2 && !neighbours.buried && !stuck) return;
    b2Vec2 wanted = body_->GetLinearVelocity();
    const float speed = wanted.Normalize();

    const room::Way slide = room::openestWay(neighbours.awayFromThoseWithin(touching), wanted);
    if (slide.openness < slidable || neighbours.sunk() || stuck) {
        if (const auto room = room::nearestRoom(world, own, centre, wanted)) {
            b2Vec2 out = *room - centre;
            out.Normalize();
            body_->SetTransform(*room, body_->GetAngle());
            body_->SetLinearVelocity(speed * out);
            return;
        }
    }
    const std::vector<b2Vec2> bouncedOff = neighbours.awayFromThoseWithin(touching);
    if (bouncedOff.empty()) return;
    const room::Way way =
        room::openestWay(neighbours.awayFromThoseWithin(room::pinchReach), wanted);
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
    return room::hasRoom(*physics_.world_, *body_->GetFixtureList(), body_->GetPosition(),
                         toMetres(at), mayTouch / unitsPerMetre, true);
}

std::optional<Vec2> Body::roomNearby(Vec2 wanted) const {
    b2Vec2 way = toMetres(wanted);
    way.Normalize();
    const auto room =
        room::nearestRoom(*physics_.world_, *body_->GetFixtureList(), body_->GetPosition(), way);
    if (!room) return std::nullopt;
    return toUnits(*room);
}

}  // namespace tolvaro
