// A world of rigid bodies without gravity, measured in layout units.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "runtime/Node.h"

class b2Body;
class b2World;

namespace tolvaro {

class Body;

struct Circle {
    float radius;
};
using Polygon = std::vector<Vec2>;  // convex
using Outline = std::variant<Size, Circle, Polygon>;

// Two bodies touch only when each one's mask holds the other's category.
struct CollisionFilter {
    std::uint16_t category;
    std::uint16_t mask;
};

struct BodyPreset {
    enum class Motion {
        fixed,
        free,
        // Free, and never gets through a solid however hard it is thrown or squeezed, nor stays
        // pinched between solids: it goes on the way that is open.
        bullet,
    };

    Motion motion = Motion::fixed;
    bool sensor = false;
    float density = 1;
    float bounce = 0;
    float friction = 0;
    CollisionFilter filter{};
};

struct Contact {
    bool began;  // or else it ended
    int otherTag;
};

// A body as an onlooker sees it.
struct Sighting {
    Vec2 position;
    Vec2 velocity;
    float rotation;
};

class Physics {
public:
    // The world stands still for as long as any of these exists.
    class Pause {
    public:
        explicit Pause(Physics& physics) : physics_(physics) { ++physics_.pauses_; }
        ~Pause() { --physics_.pauses_; }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        Physics& physics_;
    };

    Physics();
    ~Physics();

    // Moves the bodies on by one frame. Contacts are delivered between the steps of the solver, so
    // a handler may make, switch and destroy bodies.
    void advanceFrame();

    bool paused() const { return pauses_ > 0; }
    int bodyCount() const;

    // The active bodies with one of those tags, the newest first.
    std::vector<Sighting> find(std::initializer_list<int> tags) const;

    // The outlines of the active bodies, for looking at the world over the art.
    void draw(DrawList& list, const Transform& transform) const;

private:
    friend class Body;
    class Listener;

    struct Report {
        Body* first;  // the one that moves hears of it first
        Body* second;
        bool began;
    };

    static constexpr int stepsPerFrame = 2;
    static constexpr Duration stepTime = frameTime / stepsPerFrame;

    void step();
    void deliver();
    void forget(const Body& body);

    std::vector<Report> reports_;
    std::vector<Body*> tied_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<b2World> world_;
    int pauses_ = 0;
    Duration elapsed_{};  // while the world ran
};

// A contact that ends because a body is switched off or destroyed is not reported.
class Body {
public:
    // `tag` is what the bodies that meet this one are told about it.
    Body(Physics& physics, int tag, const BodyPreset& preset, const Outline& outline, Vec2 at,
         float rotation = 0);

    // A body tied to a node: each goes where the other is moved. The node must outlive it.
    Body(Physics& physics, int tag, const BodyPreset& preset, const Outline& outline, Node& node);

    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    void onContact(std::function<void(Contact)> handler) { handler_ = std::move(handler); }

    void setActive(bool active);
    void setSensor(bool sensor);

    // Units a second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);

    void spin(float angularImpulse, float angularDamping);
    void stop();

    // Whether this round body, sent back to a place where it has lately been, would sink into no
    // solid there, nor pass through any on the straight way there but a beam that has shut since.
    bool canGoBackTo(Vec2 at) const;

    // The nearest place within its diameter where this round body has room, the ways nearest to
    // `wanted` first.
    std::optional<Vec2> roomNearby(Vec2 wanted) const;

private:
    friend class Physics;

    void followNode();
    void leadNode();
    void stayOutOfSolids();
    void comeOutOfPinch(bool stuck);

    Physics& physics_;
    b2Body* body_;
    int tag_;
    std::function<void(Contact)> handler_;
    Duration quietUntil_{};  // of the world's time: a hit before then is not reported
    bool rattling_ = false;

    Node* node_ = nullptr;
    Vec2 agreedPosition_;  // where node and body last stood together
    float agreedRotation_ = 0;
};

}  // namespace tolvaro
