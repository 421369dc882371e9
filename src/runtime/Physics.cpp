/*
 * Steps the Box2D world in fixed slices and tells bodies about their contacts. Each step carries
 * node changes into the world, moves it and carries the motion back; the listener meanwhile only
 * queues reports, and deliver calls the handlers afterwards. The delay is needed because Box2D
 * forbids creating or destroying bodies during a step, and a handler may do so.
 */
#include "runtime/Physics.h"

#include <algorithm>
#include <span>

#include "runtime/units.h"

namespace tolvaro {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

Body* bodyOf(b2Body* body) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return reinterpret_cast<Body*>(body->GetUserData().pointer);
}

}  // namespace

class Physics::Listener : public b2ContactListener {
public:
    explicit Listener(Physics& physics) : physics_(physics) {}

private:
    void BeginContact(b2Contact* contact) override { report(*contact, true); }
    void EndContact(b2Contact* contact) override { report(*contact, false); }

    void PreSolve(b2Contact* contact, const b2Manifold* /*before*/) override {
        const Body& first = *bodyOf(contact->GetFixtureA()->GetBody());
        const Body& second = *bodyOf(contact->GetFixtureB()->GetBody());
        // Holds for this step alone: Box2D enables the contact again before it next asks. Such
        // contacts are still reported, but do not push.
        if (first.guided_ || second.guided_) contact->SetEnabled(false);
    }

    void report(b2Contact& contact, bool began) {
        if (!physics_.world_->IsLocked()) return;  // not motion: a body is being taken away
        b2Body* first = contact.GetFixtureA()->GetBody();
        b2Body* second = contact.GetFixtureB()->GetBody();
        // Puts a moving body before a fixed one, so its handler is called first. Two static bodies
        // do not collide in Box2D, so one swap is enough.
        if (first->GetType() == b2_staticBody) std::swap(first, second);
        const bool solid = !contact.GetFixtureA()->IsSensor() && !contact.GetFixtureB()->IsSensor();
        physics_.reports_.push_back({bodyOf(first), bodyOf(second), began, solid});
    }

    Physics& physics_;
};

Physics::Physics()
    : listener_(std::make_unique<Listener>(*this)),
      world_(std::make_unique<b2World>(b2Vec2{0, 0})) {
    world_->SetContactListener(listener_.get());
    world_->SetAllowSleeping(false);  // a sleeping paddle would not notice what falls on it
    world_->SetAutoClearForces(false);
}

Physics::~Physics() = default;

int Physics::bodyCount() const {
    return world_->GetBodyCount();
}

// Gives copies, so later steps do not change them. Disabled bodies are left out.
std::vector<Sighting> Physics::find(std::initializer_list<int> tags) const {
    std::vector<Sighting> found;
    for (b2Body* body = world_->GetBodyList(); body != nullptr; body = body->GetNext()) {
        const int tag = bodyOf(body)->tag_;
        if (!body->IsEnabled() || std::ranges::count(tags, tag) == 0) continue;
        found.push_back({toUnits(body->GetPosition()), toUnits(body->GetLinearVelocity()),
                         body->GetAngle() / radiansPerDegree});
    }
    return found;
}

void Physics::advanceFrame() {
    // Asked before each step: once a handler has paused the world, the frame's remaining steps are
    // left out.
    for (int i = 0; i < stepsPerFrame && !paused(); ++i) {
        step();
        deliver();
    }
}

void Physics::step() {
    for (Body* body : tied_) body->followNode();
    // Comes after followNode, so a body put in place for this step has been still for one stepTime
    // at its end.
    elapsed_ += stepTime;
    world_->Step(seconds(stepTime), velocityIterations, positionIterations);
    for (Body* body : tied_) body->leadNode();

    // Box2D looks for overlaps before it moves the bodies. A step of no length looks again, at
    // next to no cost, so that a sensor is noticed when it is entered and not a step later.
    world_->Step(0, 0, 0);
}

void Physics::deliver() {
    const auto tell = [](Body* body, const Body* other, const Report& report) {
        if (body == nullptr || !body->handler_) return;
        const auto handler = body->handler_;  // it may destroy its own body
        handler({report.began, other->tag_, other->serial_, report.solid});
    };
    // Handlers cannot lengthen the list, as report ignores what happens outside a step. They can
    // blank entries through forget, so the second tell reads the report afresh.
    for (const Report& report : reports_) {
        tell(report.first, report.second, report);
        tell(report.second, report.first, report);
    }
    reports_.clear();
}

void Physics::forget(const Body& body) {
    for (Report& report : reports_) {
        // Blanked and not erased, because deliver may be walking the list.
        if (report.first == &body || report.second == &body) report = {};
    }
}

void Physics::draw(DrawList& list, const Transform& transform) const {
    constexpr Color solidColor{80, 255, 80};
    constexpr Color sensorColor{255, 80, 255};
    for (const b2Body* body = world_->GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (!body->IsEnabled()) continue;
        const b2Fixture& fixture = *body->GetFixtureList();
        const Color color = fixture.IsSensor() ? sensorColor : solidColor;
        ShapeLook look{.fill = color.at(40), .stroke = color, .strokeWidth = 1};
        if (fixture.GetType() == b2Shape::e_circle) {
            // A circle is drawn as a square with its corners fully rounded: radius 7 gives a side
            // of 14. A polygon brings its corners instead.
            look.cornerRadius = fixture.GetShape()->m_radius * unitsPerMetre;
        } else {
            const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
            for (const b2Vec2 corner : std::span(polygon.m_vertices, polygon.m_count)) {
                look.corners.push_back(toUnits(corner));
            }
        }
        const auto place =
            Transform::of(toUnits(body->GetPosition()), body->GetAngle() / radiansPerDegree);
        // Read before look is moved away in the next line.
        const float diameter = 2 * look.cornerRadius;
        list.push_back({transform * place, {diameter, diameter}, 1, std::move(look)});
    }
}

}  // namespace tolvaro
