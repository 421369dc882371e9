/*
 * Wraps a Box2D body with a single fixture and converts between game units and degrees outside and
 * metres and radians inside. A body can be tied to a node: Physics::step calls followNode before
 * the world moves, to carry over what the game did to the node, and leadNode after it, to carry
 * the motion back. The agreed position and rotation are the last pose that the two shared.
 * Disabled bodies take no part in this until setActive switches them on.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/Physics.h"
#include "runtime/room.h"
#include "runtime/units.h"

namespace tolvaro {
namespace {

// Box2D lets a body sink a little into a solid, by this many units at most.
constexpr float solverSink = 1;

// A sensor box gives way by as much, so that one which lies flush behind a solid is not touched
// through it.
Outline outOfReachThroughSolids(const Outline& outline) {
    // Only a box shrinks; circles and polygons keep their outline. A sensor of 28 by 28 becomes 27
    // by 27 about the same centre.
    const auto* box = std::get_if<Size>(&outline);
    return box != nullptr ? Size{box->width - solverSink, box->height - solverSink} : outline;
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

const Body& bodyOf(b2Body& body) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return *reinterpret_cast<const Body*>(body.GetUserData().pointer);
}

}  // namespace

Body::Body(Physics& physics, int tag, const BodyPreset& preset, const Outline& outline, Vec2 at,
           float rotation)
    : physics_(physics),
      tag_(tag),
      serial_(physics.bodiesMade_++),
      cameAt_(physics.elapsed_),
      agreedPosition_(at),
      agreedRotation_(rotation) {
    b2BodyDef body;
    body.type = preset.motion == BodyPreset::Motion::fixed ? b2_staticBody : b2_dynamicBody;
    // A bullet is swept along its path, so a fast one does not tunnel through thin bodies; with
    // its rotation fixed, contacts and impulses do not turn it.
    body.bullet = body.fixedRotation = preset.motion == BodyPreset::Motion::bullet;
    body.position = toMetres(at);
    body.angle = rotation * radiansPerDegree;
    // Contacts and queries get back to the Body through this pointer, so the Body must stay at its
    // address while the b2Body exists.
    body.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = physics.world_->CreateBody(&body);

    b2FixtureDef fixture;
    fixture.isSensor = preset.sensor;
    fixture.density = preset.density;
    fixture.friction = preset.friction;
    fixture.restitution = preset.bounce;
    fixture.restitutionThreshold = 0;  // or a glancing body would slide along a solid
    fixture.filter.categoryBits = preset.filter.category;
    fixture.filter.maskBits = preset.filter.mask;
    std::visit(
        [&](const auto& form) {
            // Overloads choose the shape by the outline's type. It may be a local, since
            // CreateFixture copies it.
            const auto shape = shapeOf(form);
            b2FixtureDef shaped = fixture;
            shaped.shape = &shape;
            body_->CreateFixture(&shaped);
        },
        preset.sensor ? outOfReachThroughSolids(outline) : outline);
}

// The node is kept by pointer and must outlive the body; its position and rotation give the
// starting pose.
Body::Body(Physics& physics, int tag, const BodyPreset& preset, const Outline& outline, Node& node)
    : Body(physics, tag, preset, outline, node.position, node.rotation) {
    node_ = &node;
    physics.tied_.push_back(this);
}

Body::~Body() {
    // Queued reports that name this body go first, or deliver would call into a destroyed object.
    physics_.forget(*this);
    if (node_ != nullptr) std::erase(physics_.tied_, this);
    physics_.world_->DestroyBody(body_);
}

void Body::setActive(bool active) {
    if (!active) physics_.forget(*this);
    const bool switchedOn = active && !body_->IsEnabled();
    if (switchedOn) cameAt_ = physics_.elapsed_;
    body_->SetEnabled(active);
    // At once where its node stands: the world may stand still until the next step.
    if (switchedOn && node_ != nullptr) followNode();
}

void Body::setSensor(bool sensor) {
    b2Fixture& fixture = *body_->GetFixtureList();
    if (!sensor && fixture.IsSensor()) cameAt_ = physics_.elapsed_;
    fixture.SetSensor(sensor);
}

// Counts from when the body was made, switched on, turned from sensor to solid or moved through
// its node. Motion by the solver does not restart it.
Duration Body::stillFor() const {
    return physics_.elapsed_ - cameAt_;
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
    // leadNode writes the same numbers to both sides, so an exact comparison finds just the
    // changes made elsewhere.
    if (node_->position == agreedPosition_ && node_->rotation == agreedRotation_) return;
    agreedPosition_ = node_->position;
    agreedRotation_ = node_->rotation;
    body_->SetTransform(toMetres(agreedPosition_), agreedRotation_ * radiansPerDegree);
    cameAt_ = physics_.elapsed_;
}

void Body::leadNode() {
    if (body_->GetType() == b2_staticBody || !body_->IsEnabled()) return;
    if (body_->GetPosition() == toMetres(agreedPosition_) && velocity() == Vec2{}) return;
    // Has to come before the node is written, as it may put the body back.
    if (body_->IsBullet()) stayOutOfSolids();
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
        // Negative when moving into the surface, otherwise 0, so a body already leaving keeps its
        // velocity. With normal (0, 1) and velocity (3, -4) inward is -4 and the result (3, 4): a
        // full mirror, whatever the bounce.
        const float inward = std::min(0.0F, b2Dot(velocity, hit.normal));
        body_->SetLinearVelocity(velocity - 2 * inward * hit.normal);
        body_->SetTransform(path.p1, 0);
        return;
    }
}

float Body::sunk(std::initializer_list<int> ignored) const {
    return unitsPerMetre * room::sunk(*physics_.world_, *body_->GetFixtureList(),
                                      body_->GetPosition(), [&](b2Body& solid, float) {
                                          return std::ranges::count(ignored, bodyOf(solid).tag_) ==
                                                 0;
                                      });
}

std::vector<Body::Near> Body::solidsNear(float reach) const {
    std::vector<Near> near;
    room::near(*physics_.world_, *body_->GetFixtureList(), body_->GetPosition(),
               reach / unitsPerMetre, [&](b2Body& solid, float depth) {
                   near.push_back({&bodyOf(solid), depth * unitsPerMetre});
               });
    return near;
}

// Takes this body as a circle with its shape's radius, so it suits round bodies. A placement
// stands in for the solid's present pose, to try a move before making it.
Body::Overlap Body::overlap(const Body& solid, std::optional<Placement> at) const {
    const b2Transform placed =
        at ? b2Transform(toMetres(at->at), b2Rot(at->rotation * radiansPerDegree))
           : solid.body_->GetTransform();
    const room::Overlap found =
        room::overlap(*solid.body_->GetFixtureList(), placed, body_->GetPosition(),
                      body_->GetFixtureList()->GetShape()->m_radius);
    Overlap overlap{found.depth * unitsPerMetre, std::nullopt};
    if (found.out) overlap.out = toUnits(*found.out);
    return overlap;
}

// The way is an offset from the present position; the other overload takes two points.
bool Body::wayIsFree(Vec2 way) const {
    const b2Vec2 from = body_->GetPosition();
    return room::wayIsFree(*physics_.world_, *body_->GetFixtureList(), from, from + toMetres(way));
}

bool Body::wayIsFree(Vec2 from, Vec2 to, float give) const {
    return room::wayIsFree(*physics_.world_, *body_->GetFixtureList(), toMetres(from), toMetres(to),
                           give / unitsPerMetre);
}

}  // namespace tolvaro
