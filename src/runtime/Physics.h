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
        // Free, and never gets through a solid however hard it is thrown or squeezed.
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
    std::uint32_t otherBody;  // tells the bodies of one tag apart; never reused in one world
    bool solid;               // between two solids, neither of them a sensor
};

// Where a body stands, and by how many degrees it is turned.
struct Placement {
    Vec2 at;
    float rotation;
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
        bool solid;
    };

    static constexpr int stepsPerFrame = 2;
    static constexpr Duration stepTime = frameTime / stepsPerFrame;

    void step();
    void deliver();
    void forget(const Body& body);

    std::vector<Report> reports_;
    std::vector<Body*> tied_;
    std::uint32_t bodiesMade_ = 0;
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

    // What the bodies that meet this one are told of it, besides its tag.
    std::uint32_t serial() const { return serial_; }
    int tag() const { return tag_; }

    // For how long of the world's time it has stood where it is, as it is: made, moved, switched
    // on or made solid since.
    Duration stillFor() const;

    void setActive(bool active);
    void setSensor(bool sensor);

    // A guided body goes where its velocity takes it, for a way known to be free: the solids
    // that it meets are told of it as ever, but do not turn it.
    void setGuided(bool guided) { guided_ = guided; }

    // Units a second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);

    void spin(float angularImpulse, float angularDamping);
    void stop();

    // The rest is for a round body, in units.

    // How far it has sunk into the deepest of the solids that it meets, but for those with the
    // tags `ignored`: less than 0 where it is clear (the gap, down to its radius), its diameter
    // where one holds its centre.
    float sunk(std::initializer_list<int> ignored) const;

    // The solids within `reach` of it, each with how far it has sunk into it (see `sunk`).
    struct Near {
        const Body* solid;
        float depth;
    };
    std::vector<Near> solidsNear(float reach) const;

    // How far it has sunk into that solid (see `sunk`), active or not, were the solid placed at
    // `at` (by default where it stands); and where it has, the least move that takes it clear, on
    // the side where its centre lies.
    struct Overlap {
        float depth;
        std::optional<Vec2> out;
    };
    Overlap overlap(const Body& solid, std::optional<Placement> at = {}) const;

    // Whether it could go that far straight that way and meet no solid, but one that it has sunk
    // into and leaves; or so, from one place to another, were it there, meeting none by more
    // than `give` units.
    bool wayIsFree(Vec2 way) const;
    bool wayIsFree(Vec2 from, Vec2 to, float give) const;

private:
    friend class Physics;

    void followNode();
    void leadNode();
    void stayOutOfSolids();

    Physics& physics_;
    b2Body* body_;
    int tag_;
    std::uint32_t serial_;
    Duration cameAt_;  // of the world's time: see `stillFor`
    std::function<void(Contact)> handler_;
    bool guided_ = false;

    Node* node_ = nullptr;
    Vec2 agreedPosition_;  // where node and body last stood together
    float agreedRotation_ = 0;
};

}  // namespace tolvaro
