// What every piece of a level is, and the parts that many pieces are made of.
#pragma once

#include <string>
#include <vector>

#include "engine/gameCtrl/Level.h"

namespace tolvaro {

// One picture with several faces, all loaded ahead.
class Faces {
public:
    Faces(Picture& picture, std::vector<ImageRef> faces)
        : picture_(picture), faces_(std::move(faces)) {}

    // Counted from 0.
    void show(int face) { picture_.look.image = faces_.at(face); }
    int count() const { return static_cast<int>(faces_.size()); }
    Picture& picture() const { return picture_; }

private:
    Picture& picture_;
    std::vector<ImageRef> faces_;
};

// A piece is torn down by destroying it.
class BlockAsset {
public:
    virtual ~BlockAsset() = default;

    // Back to the built state. Nothing that the last attempt left pending happens.
    void reset();

    // Lightning has chosen this piece. One that takes it calls strike(); the others decline.
    virtual void rcvStrike() {}

    // Whether the invincible ball passes through.
    virtual void INVINCswitch(bool /*passable*/) {}

protected:
    explicit BlockAsset(Play& play);

    virtual void resetBlockDefaults() {}

    // Pictures of the block folder, in the piece's group.
    Picture& addPicture(std::string_view name, Size size, Vec2 at, float rotation = 0);
    Faces addFaces(const std::vector<std::string>& names, Size size, Vec2 at, float rotation = 0);

    // The names from prefix + first to prefix + last.
    static std::vector<std::string> series(std::string_view prefix, int first, int last);

    // In a level with lightning, the hidden mark that a strike leaves on w by h cells.
    void addScar(int w, int h, Vec2 centre);
    void showScar();

    // Draws the bolt.
    void strike(Vec2 point) { play_.vfx().spawnStrike(point); }

    // The handlers hear of the ball only until it has ended.
    void onBall(Body& body, std::function<void(bool began)> handler);
    void onBallArriving(Body& body, Action handler);
    void onBallLeaving(Body& body, Action handler);

    // Late enough for the ball to have bounced off.
    void switchOffSoon(Body& body);

    Play& play_;
    Owned<Group> group_;
    Scope pending_;

private:
    Picture* scar_ = nullptr;
};

}  // namespace tolvaro
