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
    if (active && !body_->IsEnabled()) cameAt_ = physics_.elapsed_;
    body_->SetEnabled(active);
}

void Body::setSensor(bool sensor) {
    b2Fixture& fixture = *body_->GetFixtureList();
    if (!sensor && fixture.IsSensor()) cameAt_ = physics_.elapsed_;
    fixture.SetSensor(sensor);
}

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
    if (node_->position == agreedPosition_ && node_->rotation == agreedRotation_) return;
    agreedPosition_ = node_->position;
    agreedRotation_ = node_->rotation;
    body_->SetTransform(toMetres(agreedPosition_), agreedRotation_ * radiansPerDegree);
    cameAt_ = physics_.elapsed_;
}

void Body::leadNode() {
    if (body_->GetType() == b2_staticBody || !body_->IsEnabled()) return;
    if (body_->GetPosition() == toMetres(agreedPosition_) && velocity() == Vec2{}) return;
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

std::optional<Vec2> Body::leastMoveOut(const Release& release, const Crossable& crossable) const {
    const auto metres = [](float units) { return units / unitsPerMetre; };
    const room::Release inMetres{metres(release.farthest), metres(release.leeway),
                                 metres(release.room), metres(release.passing)};
    const auto move =
        room::leastMoveOut(*physics_.world_, *body_->GetFixtureList(), body_->GetPosition(),
                           inMetres, [&](b2Body& solid, float depth) {
                               return crossable(bodyOf(solid), depth * unitsPerMetre);
                           });
    if (!move) return std::nullopt;
    return toUnits(*move);
}

bool Body::wayIsFree(Vec2 way) const {
    const b2Vec2 from = body_->GetPosition();
    return room::wayIsFree(*physics_.world_, *body_->GetFixtureList(), from, from + toMetres(way));
}

}  // namespace tolvaro
